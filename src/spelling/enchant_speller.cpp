/*
 * Checks words against one or more Enchant dictionaries opened from a single broker. The
 * constructor lists the installed tags and tries to open one, and set_languages() later replaces
 * the whole set. check() accepts a word as soon as one dictionary does and caches the verdict;
 * add() and ignore() overwrite that cache, and a change of languages empties it. With no
 * dictionary open, check() accepts every word and the other word methods do nothing.
 */
#include "spelling/enchant_speller.h"

#include "core/writing/spell_words.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <enchant.h>

namespace lumen {

namespace {

// A word of hundreds of letters is no word; Hunspell also slows with length.
constexpr qsizetype LONGEST_WORD = 100;

// Providers in the order asked for when the user chose none.
constexpr const char *PROVIDER_ORDER = "hunspell,nuspell,aspell,hspell";

} // namespace

// Has to run before a dictionary is requested from the same broker, since the ordering decides
// which provider serves the request.
void EnchantSpeller::order_providers(EnchantBroker *broker, const QByteArray &tag)
{
    // Per language: Debian's own ordering names Aspell first for en_US, and
    // that beats an order given for "*".
    const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                        + QStringLiteral("/enchant/enchant.ordering");
    if (!QFileInfo::exists(own)) enchant_broker_set_ordering(broker, tag.constData(), PROVIDER_ORDER);
}

EnchantSpeller::EnchantSpeller() : broker_(enchant_broker_init())
{
    // Without a broker dicts_ stays empty, which is what the word methods test for.
    if (!broker_) return;
    // Enchant takes a plain C callback, so the lambda captures nothing and gets the list through
    // the data pointer. A tag reported more than once is kept once.
    enchant_broker_list_dicts(
        broker_,
        [](const char *tag, const char *, const char *, const char *, void *data) {
            auto *list = static_cast<QStringList *>(data);
            const QString t = QString::fromUtf8(tag);
            if (!list->contains(t)) list->append(t);
        },
        &languages_);
    languages_.sort();
    const QString preferred = writing::preferred_language(qEnvironmentVariable("LC_ALL"),
                                                          qEnvironmentVariable("LC_MESSAGES"),
                                                          qEnvironmentVariable("LANG"), languages_);
    // When the preferred dictionary does not open, the others are tried in sorted order until one
    // does. An empty preference opens none. During construction the virtual call resolves to this
    // class's own set_language().
    if (!preferred.isEmpty() && !set_language(preferred))
        for (const QString &tag : std::as_const(languages_))
            if (set_language(tag)) break;
}

EnchantSpeller::~EnchantSpeller()
{
    // Dictionaries belong to their broker, so they are given back before it is freed.
    for (EnchantDict *dict : dicts_) enchant_broker_free_dict(broker_, dict);
    if (broker_) enchant_broker_free(broker_);
}

bool EnchantSpeller::set_languages(const QStringList &tags)
{
    if (!broker_) return false;
    // The new dictionaries are collected here first, so that when none opens the old set is still
    // in use and untouched.
    std::vector<EnchantDict *> opened;
    QStringList names;
    for (const QString &tag : tags) {
        if (names.contains(tag)) continue;
        const QByteArray utf8_tag = tag.toUtf8();
        order_providers(broker_, utf8_tag);
        if (EnchantDict *dict = enchant_broker_request_dict(broker_, utf8_tag.constData())) {
            opened.push_back(dict);
            // Grows in step with the opened list: a tag that fails to open enters neither, and
            // add() relies on dicts_[i] matching active_[i].
            names.append(tag);
        }
    }
    if (opened.empty()) return false;
    for (EnchantDict *dict : dicts_) enchant_broker_free_dict(broker_, dict);
    dicts_ = std::move(opened);
    active_ = names;
    // The old verdicts came from the old set: a German word judged wrong with en_US alone may be
    // right once de_DE joins it.
    known_.clear();
    return true;
}

QString EnchantSpeller::provider() const
{
    QString name;
    if (!dicts_.empty())
        enchant_dict_describe(
            dicts_.front(),
            [](const char *, const char *provider, const char *, const char *, void *data) {
                *static_cast<QString *>(data) = QString::fromUtf8(provider);
            },
            &name);
    return name;
}

bool EnchantSpeller::check(QStringView word)
{
    // Words over 100 UTF-16 units count as right, so they are neither looked up nor cached.
    if (dicts_.empty() || word.isEmpty() || word.size() > LONGEST_WORD) return true;
    const QString w = word.toString();
    if (auto it = known_.constFind(w); it != known_.constEnd()) return *it;
    const QByteArray utf8 = w.toUtf8();
    bool ok = false;
    // Enchant returns 0 for a correct word, a positive number for a wrong one and a negative one
    // for an error, so an error counts as not accepted by that dictionary.
    for (EnchantDict *dict : dicts_)
        if ((ok = enchant_dict_check(dict, utf8.constData(), utf8.size()) == 0)) break;
    known_.insert(w, ok);
    return ok;
}

QStringList EnchantSpeller::suggest(QStringView word, int max)
{
    QStringList out;
    if (dicts_.empty() || word.isEmpty() || word.size() > LONGEST_WORD) return out;
    const QByteArray utf8 = word.toUtf8();
    // Each dictionary's best first, taking turns, so no language crowds the others out.
    std::vector<QStringList> lists;
    for (EnchantDict *dict : dicts_) {
        size_t count = 0;
        char **list = enchant_dict_suggest(dict, utf8.constData(), utf8.size(), &count);
        QStringList words;
        for (size_t i = 0; i < count; ++i) words.append(QString::fromUtf8(list[i]));
        // The strings belong to Enchant and were copied above; the list is null when there are no
        // suggestions.
        if (list) enchant_dict_free_string_list(dict, list);
        lists.push_back(words);
    }
    // Round i takes the i-th word of each list. With lists (a, b, c) and (d, a) and room for four,
    // the result is a, d, b, c: the second a is skipped as a duplicate. A round in which no list
    // has a word left ends the loop.
    for (qsizetype i = 0; out.size() < max; ++i) {
        bool any = false;
        for (const QStringList &words : lists) {
            if (i >= words.size()) continue;
            any = true;
            if (!out.contains(words[i]) && out.size() < max) out.append(words[i]);
        }
        if (!any) break;
    }
    return out;
}

bool EnchantSpeller::add(const QString &word)
{
    if (dicts_.empty()) return false;
    const QByteArray utf8 = word.toUtf8();
    // Each language keeps its own personal list: the word is right in all.
    // Enchant reports no failure to write a list (a directory or a
    // read-only file in its place): only a dictionary opened afresh, as the
    // next start opens it, tells whether the word was kept.
    bool kept = true;
    for (size_t i = 0; i < dicts_.size(); ++i) {
        enchant_dict_add(dicts_[i], utf8.constData(), utf8.size());
        // The error is asked for right after the add it belongs to. Once one dictionary has
        // failed, the costly reopening is skipped for the rest, but the word is still added to
        // each.
        kept = kept && !enchant_dict_get_error(dicts_[i]) && kept_for_next_start(active_[qsizetype(i)].toUtf8(), utf8);
    }
    // One failed list is enough to get here, so false can also mean that some of the languages did
    // keep the word.
    if (!kept)
        for (EnchantDict *dict : dicts_) enchant_dict_add_to_session(dict, utf8.constData(), utf8.size());
    // Replaces a cached "wrong", which check() would otherwise go on returning.
    known_.insert(word, true);
    return kept;
}

bool EnchantSpeller::kept_for_next_start(const QByteArray &tag, const QByteArray &utf8) const
{
    // A separate broker, because the dictionaries already open may know the word from memory
    // alone.
    EnchantBroker *fresh = enchant_broker_init();
    if (!fresh) return false;
    order_providers(fresh, tag);
    bool kept = false;
    if (EnchantDict *dict = enchant_broker_request_dict(fresh, tag.constData())) {
        // A word that the dictionary accepts by itself counts as kept too, even if it is not on
        // the personal list.
        kept = enchant_dict_is_added(dict, utf8.constData(), utf8.size()) != 0
               || enchant_dict_check(dict, utf8.constData(), utf8.size()) == 0;
        enchant_broker_free_dict(fresh, dict);
    }
    enchant_broker_free(fresh);
    return kept;
}

void EnchantSpeller::ignore(const QString &word)
{
    if (dicts_.empty()) return;
    const QByteArray utf8 = word.toUtf8();
    // Goes to each open dictionary's session list, which Enchant does not write to disk.
    for (EnchantDict *dict : dicts_) enchant_dict_add_to_session(dict, utf8.constData(), utf8.size());
    known_.insert(word, true);
}

} // namespace lumen
