#include "view/text_counts_label.h"

#include "core/display_locale.h"
#include "editor/editor_view.h"
#include "preview/document.h"
#include "platform/colors.h"
#include "view/preview_view.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace lumen {

namespace {

// New text up to this size is counted at once; more goes to a worker.
constexpr qsizetype INLINE_BYTES = 64 * 1024;

QString number(qint64 n) { return display_locale().toString(n); }

// What picks a plural form; no document holds more words than this.
int plural_of(qint64 n) { return int(std::min<qint64>(n, std::numeric_limits<int>::max())); }

using Contents = std::vector<std::shared_ptr<const PreviewContent>>;

struct Counted {
    std::vector<writing::TextCounts> contents;
    std::optional<writing::TextCounts> selection;
};

// May run on a worker, so it touches nothing but its arguments. Results keep the order of
// `contents`, because recount pairs them up by index.
Counted count_all(const Contents &contents, const std::optional<QString> &selection)
{
    Counted out;
    out.contents.reserve(contents.size());
    for (const auto &c : contents) out.contents.push_back(TextCountsLabel::count_content(*c));
    if (selection) out.selection = writing::count_markdown(*selection);
    return out;
}

} // namespace

// What `held` holds last (section contents, and the shared blocks of
// contents already gone) was allocated on the render thread: freeing it
// here takes that thread's heap lock once per block, and while a render
// runs, a whole document's worth stalled this thread for 60 ms.
template <typename T> void TextCountsLabel::release_elsewhere(T held)
{
    auto box = std::make_shared<T>(std::move(held));
    background().run(
        [box]() mutable -> Background::Continuation {
            *box = T();
            return {};
        },
        {Lane::Workers, Priority::Idle, nullptr});
}

Background &TextCountsLabel::background()
{
    if (background_) return *background_;
    if (!own_background_) own_background_ = std::make_unique<BackgroundService>();
    return *own_background_;
}

TextCountsLabel::TextCountsLabel(PreviewView *preview, QWidget *parent) : QLabel(parent), preview_(preview)
{
    setObjectName(QStringLiteral("text-counts"));
    // Never widens the pane or pushes the buttons: it is cut instead.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setTextFormat(Qt::PlainText);
    quiet_.setSingleShot(true);
    quiet_.setInterval(QUIET_MS);
    connect(&quiet_, &QTimer::timeout, this, &TextCountsLabel::recount);
    // Each render restarts the timer, so a burst of them leads to one count after the last.
    connect(preview_, &PreviewView::rendered, &quiet_, qOverload<>(&QTimer::start));
}

TextCountsLabel::~TextCountsLabel() = default;

void TextCountsLabel::set_palette(const Palette &palette)
{
    setStyleSheet(QStringLiteral("#text-counts { color: %1; background: transparent; }").arg(to_qcolor(palette.muted).name()));
}

void TextCountsLabel::set_editor(EditorView *editor)
{
    // The same address with editor_object_ gone means the old widget was destroyed, and the
    // pointer may now be a new editor that still has to be connected.
    if (editor == editor_ && editor_object_) return;
    disconnect(selection_connection_);
    editor_ = editor;
    editor_object_ = editor ? editor->widget() : nullptr;
    if (editor_) selection_connection_ = editor_->on_selection_changed(&quiet_, [this] { quiet_.start(); });
    quiet_.start();
}

writing::TextCounts TextCountsLabel::count_content(const PreviewContent &content)
{
    static const QRegularExpression marker(QStringLiteral("^(\u2022|[0-9]+\\.) "));
    writing::TextCounts counts;
    for (const Piece &p : content.pieces) {
        if (p.kind == PieceKind::TableRow) {
            // For a table row begin and end index cells, not bytes. Each cell is counted by
            // itself, so the last word of one does not join the first of the next.
            for (quint32 i = p.begin; i < p.end && i < content.cells.size(); ++i) {
                const ContentCell &cell = content.cells[i];
                const auto bytes = content.bytes(cell.begin, cell.end);
                counts += writing::count_text(QString::fromUtf8(bytes.data(), qsizetype(bytes.size())));
            }
            continue;
        }
        if (p.kind != PieceKind::Text && p.kind != PieceKind::Code) continue;
        const auto bytes = content.bytes(p.begin, p.end);
        QString text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
        // "12. Milk" is counted as "Milk". Code, and pieces not flagged first, keep such a
        // beginning as text.
        if (p.kind == PieceKind::Text && p.block == BlockKind::ListItem && p.first) text.remove(marker);
        counts += writing::count_text(text);
    }
    return counts;
}

void TextCountsLabel::recount()
{
    const PreviewDocument *doc = preview_->document();
    Contents todo;
    qsizetype bytes = 0;
    if (doc) {
        for (const PreviewPart &part : doc->parts()) {
            auto it = kept_.constFind(part.content.get());
            if (it != kept_.constEnd() && it->content.lock() == part.content) continue;
            todo.push_back(part.content);
            bytes += part.content->text.size();
        }
    }
    std::optional<QString> selection;
    if (editor_ && editor_object_) {
        const QString s = editor_->selected_text();
        if (!s.isEmpty()) selection = s;
    }
    if (selection) bytes += selection->size();
    const quint64 generation = ++generation_;
    auto apply = [this, todo, generation](Counted counted) mutable {
        for (size_t i = 0; i < todo.size(); ++i) kept_.insert(todo[i].get(), {todo[i], counted.contents[i]});
        // The preview may have moved on meanwhile, leaving these the last
        // holders; the one section a keystroke recounts is not worth a task.
        if (todo.size() > 1) release_elsewhere(std::move(todo));
        if (generation != generation_) return;
        waiting_ = false;
        selection_ = counted.selection;
        show_counts();
    };
    if (bytes <= INLINE_BYTES) {
        apply(count_all(todo, selection));
        return;
    }
    waiting_ = true;
    QPointer<TextCountsLabel> self = this;
    background().run(
        [self, todo, selection, apply]() mutable -> Background::Continuation {
            Counted counted = count_all(todo, selection);
            return [self, apply, counted = std::move(counted)]() mutable {
                if (self) apply(std::move(counted));
            };
        },
        {Lane::Workers, Priority::Soon, nullptr});
}

void TextCountsLabel::show_counts()
{
    // The document's sum over what it holds now; sections it let go of are forgotten.
    writing::TextCounts total;
    const PreviewDocument *doc = preview_->document();
    if (doc)
        for (const PreviewPart &part : doc->parts())
            if (auto it = kept_.constFind(part.content.get()); it != kept_.constEnd()) total += it->counts;
    if (doc && kept_.size() > 2 * qsizetype(doc->parts().size()) + 64) {
        std::vector<std::weak_ptr<const PreviewContent>> gone;
        for (auto it = kept_.begin(); it != kept_.end();) {
            if (!it->content.expired()) {
                ++it;
                continue;
            }
            gone.push_back(std::move(it->content));
            it = kept_.erase(it);
        }
        release_elsewhere(std::move(gone));
    }
    total_ = total;
    // One word has texts of its own, so the English wording stands without a
    // catalogue; every other count takes the language's plural forms.
    if (selection_) {
        setText(total.words == 1 ? tr("%1 of 1 word").arg(number(selection_->words))
                                 : tr("%1 of %2 words", nullptr, plural_of(total.words))
                                       .arg(number(selection_->words), number(total.words)));
        setToolTip(tr("%1 of %2 characters, not counting spaces", nullptr, plural_of(total.characters))
                       .arg(number(selection_->characters), number(total.characters)));
    } else {
        const QString words =
            total.words == 1 ? tr("1 word") : tr("%1 words", nullptr, plural_of(total.words)).arg(number(total.words));
        setText(total.words > 0 ? tr("%1 · %2 min").arg(words, number(writing::reading_minutes(total.words)))
                                : words);
        setToolTip(tr("%1 characters, not counting spaces", nullptr, plural_of(total.characters))
                       .arg(number(total.characters)));
    }
}

void TextCountsLabel::flush()
{
    if (quiet_.isActive()) {
        quiet_.stop();
        recount();
    }
    if (waiting_) background().flush();
}

} // namespace lumen
