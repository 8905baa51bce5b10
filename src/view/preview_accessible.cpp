/*
 * Presents the preview to Qt's accessibility as one document with its headings and links as
 * children. A factory answers Qt's request for a PreviewView's interface; that interface scans the
 * current document for headings and links, keeps the list, and makes a child interface when one is
 * asked for. Positions, given as piece, part and UTF-16 offset, pass through the view's plain text
 * index to become the flat character offsets that the text interface uses. The list and its
 * children last until the view's content serial changes. Two functions at the end send Qt the
 * events for new text and a new selection.
 */
#include "view/preview_accessible.h"

#include "view/preview_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <memory>
#include <vector>

namespace lumen {

namespace {

// A heading or a link: where it is in the plain text, and its kind.
struct Item {
    QAccessible::Role role = QAccessible::Heading;
    // A heading's two ends may lie in different pieces; a link's lie in the same piece and part.
    PreviewPosition start, end;
    int level = 0; // headings
};

// UTF-16 units of the UTF-8 bytes [from, to).
int units(std::string_view bytes)
{
    // Spans count UTF-8 bytes while positions count QString units, so the bytes are decoded to be
    // measured: "é" is 2 bytes but 1 unit, an emoji of 4 bytes is 2 units.
    return int(QString::fromUtf8(bytes.data(), qsizetype(bytes.size())).size());
}

// Links are the only spans drawn with a straight underline.
bool is_link(const RunStyle &style) { return style.underline && !style.underline->wavy; }

// Items come out in document order, a heading ahead of the links inside it.
std::vector<Item> find_items(const PreviewDocument &d)
{
    std::vector<Item> items;
    // Part by part: offsets, spans and styles are each part's own.
    for (size_t section = 0; section < d.parts().size(); ++section) {
        const PreviewContent &c = *d.parts()[section].content;
        // Pieces are numbered across the document in positions but within their part in
        // `c.pieces`; `base` converts between the two.
        const int base = d.first_piece(int(section));
        const int n = int(c.pieces.size());
        for (int local = 0; local < n; ++local) {
            const Piece &p = c.pieces[size_t(local)];
            const int i = base + local;
            // Only the block's first piece adds the heading, so one cut into several pieces is
            // listed once.
            if (p.kind == PieceKind::Text && p.block == BlockKind::Heading && p.first) {
                const auto [first, last] = block_of_piece(d, i);
                // block_of_piece() gives document-wide numbers, so `base` comes off before
                // indexing this part's pieces.
                const Piece &end = c.pieces[size_t(last - base)];
                items.push_back({QAccessible::Heading, {first, 0, 0}, {last, 0, units(c.bytes(end.begin, end.end))},
                                 int(p.level)});
            }
            for (int part = 0; part < part_count(c, p); ++part) {
                const auto [begin, stop] = part_bytes(c, p, part);
                // A table row keeps a span range for each cell, with `p.begin` the index of its
                // first cell; other pieces look theirs up by bytes.
                const auto [span_begin, span_end] =
                    p.kind == PieceKind::TableRow
                        ? std::pair(c.cells[p.begin + quint32(part)].span_begin, c.cells[p.begin + quint32(part)].span_end)
                        : spans_touching(c, p.begin, p.end);
                for (quint32 s = span_begin; s < span_end; ++s) {
                    const ContentSpan &span = c.spans[s];
                    if (!is_link(*c.styles[span.style])) continue;
                    // A touching span may reach past this part, so it is cut to it. With the part
                    // at bytes [100, 200) and a span at [90, 120), the link covers [100, 120),
                    // which is offsets 0 to 20 in ASCII text.
                    const quint32 from = std::max(span.start, begin), to = std::min(span.end, stop);
                    if (to <= from) continue;
                    const PreviewPosition start{i, part, units(c.bytes(begin, from))};
                    const PreviewPosition finish{i, part, units(c.bytes(begin, to))};
                    // A link's spans follow each other where its style changes inside.
                    if (!items.empty() && items.back().role == QAccessible::Link && items.back().end == start)
                        items.back().end = finish;
                    else
                        items.push_back({QAccessible::Link, start, finish});
                }
            }
        }
    }
    return items;
}

// `r` is in the widget's coordinates; assistive technology expects screen coordinates.
QRect to_global(PreviewView *view, QRectF r) { return QRect(view->mapToGlobal(r.topLeft().toPoint()), r.size().toSize()); }

class PreviewAccessible;

class ItemAccessible : public QAccessibleInterface {
public:
    ItemAccessible(PreviewAccessible *parent, PreviewView *view, Item item)
        : parent_(parent), view_(view), item_(item)
    {
    }
    bool isValid() const override { return view_; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    // Name and value are both the item's own stretch of the plain text, cut out between the
    // offsets of its two ends.
    QString text(QAccessible::Text t) const override
    {
        if (!view_ || (t != QAccessible::Name && t != QAccessible::Value)) return {};
        const PlainTextIndex &index = view_->plain_text_index();
        const int from = index.offset_of(item_.start), to = index.offset_of(item_.end);
        return index.text().mid(from, to - from);
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!view_) return {};
        // position_rect() takes its caret line from the piece's layout, building that layout if it
        // is not kept, so asking about an item far from the view lays out its piece.
        const QRectF start = view_->position_rect(item_.start), end = view_->position_rect(item_.end);
        return to_global(view_, start.united(end));
    }
    QAccessible::Role role() const override { return item_.role; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        if (item_.role == QAccessible::Link) s.linked = true;
        return s;
    }

private:
    // A plain pointer is enough, because the parent deletes its children in its destructor.
    PreviewAccessible *parent_;
    // Becomes null when the widget is destroyed, which turns isValid() false and makes text() and
    // rect() return empty values.
    QPointer<PreviewView> view_;
    Item item_;
};

class PreviewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PreviewAccessible(PreviewView *view) : QAccessibleWidget(view, QAccessible::Document) {}
    ~PreviewAccessible() override { drop_children(); }

    PreviewView *view() const { return static_cast<PreviewView *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast matters: with two base classes the text interface sits at another address than
        // the object, and a void pointer cannot be adjusted later.
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) return QCoreApplication::translate("lumen::PreviewView", "Preview");
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        s.focusable = true;
        return s;
    }

    int childCount() const override { return int(items().size()); }
    QAccessibleInterface *child(int index) const override
    {
        // Must come before `children_` is touched, since items() may drop the old children and
        // resize the list.
        const std::vector<Item> &all = items();
        if (index < 0 || index >= int(all.size())) return nullptr;
        auto &slot = children_[size_t(index)];
        if (!slot) {
            slot = new ItemAccessible(const_cast<PreviewAccessible *>(this), view(), all[size_t(index)]);
            // Registering hands the child to Qt's cache under an id, by which drop_children()
            // deletes it.
            QAccessible::registerAccessibleInterface(slot);
        }
        return slot;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto it = std::find(children_.begin(), children_.end(), child);
        return it == children_.end() ? -1 : int(it - children_.begin());
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    // QAccessibleTextInterface
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index != 0 || !view()->has_selection()) return;
        const PlainTextIndex &text = view()->plain_text_index();
        *start = text.offset_of(view()->selection_start());
        *end = text.offset_of(view()->selection_end());
    }
    int selectionCount() const override { return view()->has_selection() ? 1 : 0; }
    // There is a single selection, so adding one replaces it.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { view()->select({}, {}); }
    void setSelection(int, int start, int end) override
    {
        const PlainTextIndex &text = view()->plain_text_index();
        view()->select(text.position_at(start), text.position_at(end));
    }
    int cursorPosition() const override { return view()->plain_text_index().offset_of(view()->selection_focus()); }
    void setCursorPosition(int position) override
    {
        const PreviewPosition p = view()->plain_text_index().position_at(position);
        // Both ends at one place: moving the caret drops whatever was selected.
        view()->select(p, p);
    }
    QString text(int start, int end) const override
    {
        const QString &all = view()->plain_text_index().text();
        // The start is clamped first so that it can serve as the lower bound for the end. In a
        // text of 10 units, (4, 99) gives 4 to 10 and (8, 3) gives an empty string.
        start = std::clamp(start, 0, int(all.size()));
        end = std::clamp(end, start, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(view()->plain_text_index().text().size()); }
    QRect characterRect(int offset) const override
    {
        return to_global(view(), view()->position_rect(view()->plain_text_index().position_at(offset)));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return view()->plain_text_index().offset_of(view()->position_at(view()->mapFromGlobal(point)));
    }
    void scrollToSubstring(int start, int) override
    {
        // Scrolls by whole pieces, and not at all when the piece is already fully in view.
        view()->reveal_piece(view()->plain_text_index().position_at(start).piece);
    }
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    // The returned reference holds until the content serial changes. A palette switch replaces the
    // document without changing the serial, and the items stay right because the text and pieces
    // are the same.
    const std::vector<Item> &items() const
    {
        // The headings and links of the text shown now.
        if (serial_ != view()->content_serial() || !items_) {
            // Old children hold positions in the previous text, so they go before the new list is
            // built.
            const_cast<PreviewAccessible *>(this)->drop_children();
            serial_ = view()->content_serial();
            items_ = std::make_unique<std::vector<Item>>(view()->document() ? find_items(*view()->document())
                                                                            : std::vector<Item>{});
            // One empty slot per item keeps both lists the same length, so child() can use one
            // index for both.
            children_.assign(items_->size(), nullptr);
        }
        return *items_;
    }
    void drop_children()
    {
        // Deleted through Qt's cache, which would otherwise keep an id for a dead object.
        for (QAccessibleInterface *c : children_)
            if (c) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(c));
        children_.clear();
    }

    mutable quint64 serial_ = 0;
    mutable std::unique_ptr<std::vector<Item>> items_;
    mutable std::vector<QAccessibleInterface *> children_;
};

// Defined down here because PreviewAccessible must be a complete type first.
QWindow *ItemAccessible::window() const { return parent_->window(); }
QAccessibleInterface *ItemAccessible::parent() const { return parent_; }

QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (auto *view = qobject_cast<PreviewView *>(object)) return new PreviewAccessible(view);
    // Null tells Qt this factory has no interface for the object.
    return nullptr;
}

} // namespace

void install_preview_accessibility()
{
    // Each PreviewView's constructor calls this; the static's initialiser runs only once.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

void preview_text_changed(PreviewView *view)
{
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(view, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    // The new text may have other headings and links, so the children are announced as changed
    // too.
    QAccessibleEvent reorder(view, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
}

void preview_selection_changed(PreviewView *view)
{
    // Returns before plain_text_index(), which may have to build the text of the whole document.
    if (!QAccessible::isActive()) return;
    const PlainTextIndex &text = view->plain_text_index();
    QAccessibleTextSelectionEvent event(view, text.offset_of(view->selection_start()),
                                        text.offset_of(view->selection_end()));
    // The caret is reported from the selection's focus, replacing the selection end that the
    // event's constructor assumes.
    event.setCursorPosition(text.offset_of(view->selection_focus()));
    QAccessible::updateAccessibility(&event);
}

} // namespace lumen
