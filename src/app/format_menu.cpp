/*
 * Builds the Format menu from one table and uses the same table to turn an action back into the
 * text edit it stands for. add_format_menu() walks the rows to place the actions, and format_of()
 * searches them by id, so a row added to the table reaches both.
 */
#include "app/format_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace lumen {

namespace {

struct FormatItem {
    ActionId id;
    writing::Format format;
    const char *title;
    bool separator_before = false;
};

// Row order is menu order, and a trailing true puts a separator above the row, here before Heading
// 1 and Bulleted List. Lookups go by id, so rows can be moved freely.
const FormatItem ITEMS[] = {
    {ActionId::FormatBold, writing::Format::Bold, QT_TRANSLATE_NOOP("FormatMenu", "Bold")},
    {ActionId::FormatItalic, writing::Format::Italic, QT_TRANSLATE_NOOP("FormatMenu", "Italic")},
    {ActionId::FormatStrikethrough, writing::Format::Strikethrough, QT_TRANSLATE_NOOP("FormatMenu", "Strikethrough")},
    {ActionId::FormatInlineCode, writing::Format::InlineCode, QT_TRANSLATE_NOOP("FormatMenu", "Inline Code")},
    {ActionId::FormatLink, writing::Format::Link, QT_TRANSLATE_NOOP("FormatMenu", "Link")},
    {ActionId::FormatHeading1, writing::Format::Heading1, QT_TRANSLATE_NOOP("FormatMenu", "Heading 1"), true},
    {ActionId::FormatHeading2, writing::Format::Heading2, QT_TRANSLATE_NOOP("FormatMenu", "Heading 2")},
    {ActionId::FormatHeading3, writing::Format::Heading3, QT_TRANSLATE_NOOP("FormatMenu", "Heading 3")},
    {ActionId::FormatHeading4, writing::Format::Heading4, QT_TRANSLATE_NOOP("FormatMenu", "Heading 4")},
    {ActionId::FormatHeading5, writing::Format::Heading5, QT_TRANSLATE_NOOP("FormatMenu", "Heading 5")},
    {ActionId::FormatHeading6, writing::Format::Heading6, QT_TRANSLATE_NOOP("FormatMenu", "Heading 6")},
    {ActionId::FormatParagraph, writing::Format::Paragraph, QT_TRANSLATE_NOOP("FormatMenu", "Paragraph")},
    {ActionId::FormatBulletList, writing::Format::BulletList, QT_TRANSLATE_NOOP("FormatMenu", "Bulleted List"), true},
    {ActionId::FormatNumberedList, writing::Format::NumberedList, QT_TRANSLATE_NOOP("FormatMenu", "Numbered List")},
    {ActionId::FormatQuote, writing::Format::Quote, QT_TRANSLATE_NOOP("FormatMenu", "Quote")},
    {ActionId::FormatCodeBlock, writing::Format::CodeBlock, QT_TRANSLATE_NOOP("FormatMenu", "Code Block")},
};

} // namespace

void add_format_menu(QMenuBar *bar, const std::function<QAction *(ActionId)> &action)
{
    QMenu *menu = bar->addMenu(QCoreApplication::translate("FormatMenu", "Format"));
    menu->setObjectName(QStringLiteral("FormatMenu"));
    for (const FormatItem &item : ITEMS) {
        if (item.separator_before) menu->addSeparator();
        // The callback must return a valid action for every id in the table, as the result is used
        // without a null check. The menu only shows the action and does not take ownership of it.
        QAction *a = action(item.id);
        // The table holds the untranslated title; the context has to match the one in its
        // QT_TRANSLATE_NOOP or the translation is not found.
        a->setText(QCoreApplication::translate("FormatMenu", item.title));
        menu->addAction(a);
    }
}

std::optional<writing::Format> format_of(ActionId id)
{
    for (const FormatItem &item : ITEMS)
        if (item.id == id) return item.format;
    return std::nullopt;
}

} // namespace lumen
