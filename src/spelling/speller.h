#pragma once
// A spelling dictionary as the editor uses it. EnchantSpeller is the real
// one; tests can stand in a fake. Words are single words as
// core/writing/spell_words.h finds them.
#include <QString>
#include <QStringList>
#include <QStringView>

namespace lumen {

class Speller {
public:
    virtual ~Speller() = default;

    // Language tags of the installed dictionaries ("en_US", "de_DE"), sorted.
    virtual QStringList languages() const = 0;
    // The dictionary in use; empty when none could be opened.
    virtual QString language() const = 0;
    // Opens another installed dictionary; false (keeping the old one) when
    // it cannot be opened.
    virtual bool set_language(const QString &tag) = 0;
    // The dictionaries in use together, language() first: a word is right
    // when any of them accepts it.
    virtual QStringList active_languages() const
    {
        const QString tag = language();
        return tag.isEmpty() ? QStringList() : QStringList{tag};
    }
    // Uses these installed dictionaries together; those that cannot be
    // opened are left out, and false (keeping the old ones) when none opens.
    virtual bool set_languages(const QStringList &tags) { return !tags.isEmpty() && set_language(tags.first()); }

    // True for a word a dictionary in use knows, or that was added or
    // ignored; also true without a dictionary.
    virtual bool check(QStringView word) = 0;
    // Up to `max` replacements, best first.
    virtual QStringList suggest(QStringView word, int max) = 0;
    // Into the user's personal word list, which other programs share. False
    // when the list did not keep it (unwritable, say): the word is then
    // accepted for the rest of the session only, as ignore() does.
    virtual bool add(const QString &word) = 0;
    // Accepted for the rest of the session only.
    virtual void ignore(const QString &word) = 0;
};

} // namespace lumen
