/*
 * Adds the Help menu and opens its two windows, the shortcut list and the Markdown page. Both
 * windows go through show_window(), which looks for an open one by object name and calls the given
 * builder only when there is none. The shortcut window turns the flat rows of shortcut_rows() into
 * a tree with a heading per section, while the reference window shows a fixed HTML page.
 */
#include "app/help/help_windows.h"

#include "app/help/shortcuts_list.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lumen {

namespace {

// The window named `name` of `main_window`, made by `make` when there is none.
template <typename Make>
void show_window(QWidget *main_window, const QString &name, Make make)
{
    // The object name is the only record of an open window, so each kind needs its own. The search
    // stops at direct children, which keeps a dialog deeper in the widget tree from matching.
    QDialog *window = main_window->findChild<QDialog *>(name, Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new QDialog(main_window, Qt::Window);
        window->setObjectName(name);
        // Closing destroys the dialog, so the next call finds none and builds it afresh. Without
        // this a closed window would stay a hidden child and be shown again with its old content.
        window->setAttribute(Qt::WA_DeleteOnClose);
        make(window);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

// The whole page is a single translation entry, so changing any character of it detaches the
// existing translations until they are updated. Inside the raw string a closing parenthesis
// directly followed by a double quote would end the literal.
QString reference_html()
{
    // One page, plain enough for QTextBrowser's HTML subset.
    return QCoreApplication::translate("HelpWindows", R"(<h2>Markdown in Lumenpad</h2>
<p>Lumenpad reads CommonMark with GitHub's tables and strikethrough. The preview, the HTML and PDF exports and Copy Preview all show the same thing.</p>
<h3>What renders</h3>
<table cellpadding="4">
<tr><td><code># Title</code> &hellip; <code>###### Title</code>, or a line underlined with <code>===</code> or <code>---</code></td><td>headings, levels 1 to 6</td></tr>
<tr><td><code>*italic*</code> or <code>_italic_</code></td><td><i>italic</i></td></tr>
<tr><td><code>**bold**</code> or <code>__bold__</code></td><td><b>bold</b></td></tr>
<tr><td><code>~~struck~~</code></td><td><s>struck</s></td></tr>
<tr><td><code>`code`</code></td><td><code>code</code></td></tr>
<tr><td><code>[text](https://example.org)</code>, <code>&lt;https://example.org&gt;</code></td><td>links</td></tr>
<tr><td><code>- item</code>, <code>* item</code>, <code>+ item</code>, <code>1. item</code></td><td>lists; indent an item under the text of the one above to nest it (Tab does it)</td></tr>
<tr><td><code>&gt; quoted</code></td><td>block quotes, nested with <code>&gt; &gt;</code></td></tr>
<tr><td><code>```</code> lines around code, or code indented by four spaces</td><td>code blocks</td></tr>
<tr><td><code>| a | b |</code> over <code>|---|:-:|</code></td><td>tables, with column alignment</td></tr>
<tr><td><code>---</code>, <code>***</code> on a line of their own</td><td>a horizontal rule</td></tr>
<tr><td>two spaces or <code>\</code> at the end of a line</td><td>a line break within the paragraph</td></tr>
</table>
<h3>What does not</h3>
<ul>
<li>Task boxes (<code>- [ ] to do</code>) stay literal text: the brackets show as typed.</li>
<li>Footnotes (<code>[^1]</code>) stay literal text.</li>
<li>Images (<code>![description](picture.png)</code>) show their description, not the picture.</li>
<li>Bare web addresses are not turned into links; put them in <code>&lt;&gt;</code>.</li>
<li>HTML written in the text is left out of the preview; the HTML and PDF exports pass it on as written.</li>
<li>Front matter, math and diagrams have no meaning of their own here.</li>
</ul>)");
}

} // namespace

void add_help_menu(QMenuBar *bar, QAction *shortcuts, QAction *reference)
{
    QMenu *help = bar->addMenu(QCoreApplication::translate("HelpWindows", "Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    // The actions belong to the caller and must not be null; their text is replaced here with the
    // translated menu title.
    shortcuts->setText(QCoreApplication::translate("HelpWindows", "Keyboard Shortcuts"));
    reference->setText(QCoreApplication::translate("HelpWindows", "Markdown Reference"));
    help->addAction(shortcuts);
    help->addAction(reference);
}

namespace {

// The style's rows are exactly one line of the font tall, which cuts the
// dots off capitals such as "Ö" and "Ü" in the translations: each row gets
// a little air above and below.
class AiryRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Half a line of the font is added to the height: with a 16 pixel font, a 16 pixel row
        // becomes 24. The width stays as the base class computed it.
        return {size.width(), size.height() + option.fontMetrics.height() / 2};
    }
};

} // namespace

void open_shortcuts_window(QWidget *main_window)
{
    // The builder reads main_window->actions() once, when the window is made. A window that is
    // already open is only brought forward and keeps the rows it has.
    show_window(main_window, QStringLiteral("KeyboardShortcuts"), [main_window](QDialog *window) {
        window->setWindowTitle(QCoreApplication::translate("HelpWindows", "Keyboard Shortcuts"));
        auto *tree = new QTreeWidget(window);
        tree->setObjectName(QStringLiteral("shortcut-list"));
        tree->setColumnCount(2);
        tree->setHeaderLabels({QCoreApplication::translate("HelpWindows", "Command"), QCoreApplication::translate("HelpWindows", "Keys")});
        tree->setRootIsDecorated(false);
        tree->setSelectionMode(QAbstractItemView::NoSelection);
        // setItemDelegate() does not take ownership, so the tree is made the parent in order to
        // delete the delegate with it.
        tree->setItemDelegate(new AiryRows(tree));
        QTreeWidgetItem *section = nullptr;
        for (const ShortcutRow &row : shortcut_rows(main_window->actions())) {
            // A heading is started whenever the section name differs from the previous row's. This
            // relies on shortcut_rows() keeping a section's rows together; a section split in two
            // would get two headings.
            if (!section || section->text(0) != row.section) {
                section = new QTreeWidgetItem(tree, {row.section});
                QFont bold = section->font(0);
                bold.setBold(true);
                section->setFont(0, bold);
                // Spanning and expansion are kept by the view, so they are set after the item has
                // been created inside the tree.
                section->setFirstColumnSpanned(true);
                section->setExpanded(true);
            }
            new QTreeWidgetItem(section, {row.command, row.keys.join(QStringLiteral(", "))});
        }
        tree->expandAll();
        // The command column follows its longest text, which varies with the translation, and the
        // keys get the remaining width.
        tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        auto *layout = new QVBoxLayout(window);
        layout->addWidget(tree);
        window->resize(720, 680);
    });
}

void open_markdown_reference(QWidget *main_window)
{
    show_window(main_window, QStringLiteral("MarkdownReference"), [](QDialog *window) {
        window->setWindowTitle(QCoreApplication::translate("HelpWindows", "Markdown Reference"));
        auto *page = new QTextBrowser(window);
        page->setObjectName(QStringLiteral("reference-page"));
        // QTextBrowser would otherwise follow a clicked link and replace the page with its target.
        page->setOpenLinks(false);
        page->setHtml(reference_html());
        auto *layout = new QVBoxLayout(window);
        layout->addWidget(page);
        window->resize(640, 640);
    });
}

} // namespace lumen
