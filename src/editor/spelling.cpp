/*
 * Guards one replaceable speller with a mutex and numbers its states, so that cached verdicts can
 * be recognised as stale. A change is made under the lock where it touches the speller; after the
 * lock is released, bump() raises the revision and emits changed(). Lookups take the same lock,
 * and while there is no speller they report no misspelt words and no suggestions.
 */
#include "editor/spelling.h"

namespace lumen {

Spelling::Spelling(std::unique_ptr<Speller> speller, QObject *parent) : QObject(parent), speller_(std::move(speller)) {}

Spelling::~Spelling() = default;

void Spelling::set_speller(std::unique_ptr<Speller> speller)
{
    // Declared outside the locked block so the replaced speller is destroyed only on return, when
    // lock_ is free again.
    std::unique_ptr<Speller> old;
    {
        QMutexLocker hold(&lock_);
        old = std::exchange(speller_, std::move(speller));
    }
    emit speller_arrived();
    bump();
}

void Spelling::bump()
{
    // Raised before the signal, so a slot called directly by changed() already reads the new
    // revision.
    ++revision_;
    emit changed();
}

void Spelling::set_wanted(bool on)
{
    if (on == wanted_) return;
    wanted_ = on;
    bump();
}

bool Spelling::set_language(const QString &tag) { return set_languages({tag}); }

bool Spelling::set_languages(const QStringList &tags)
{
    if (!speller_) return false;
    // The same tags in the same order count as success without a bump, which keeps cached results
    // valid.
    if (tags == speller_->active_languages()) return true;
    {
        QMutexLocker hold(&lock_);
        if (!speller_->set_languages(tags)) return false;
    }
    bump();
    return true;
}

void Spelling::add(const QString &word)
{
    if (!speller_) return;
    bool kept = false;
    {
        QMutexLocker hold(&lock_);
        kept = speller_->add(word);
    }
    bump();
    if (!kept) emit not_added(word);
}

void Spelling::ignore(const QString &word)
{
    if (!speller_) return;
    {
        QMutexLocker hold(&lock_);
        speller_->ignore(word);
    }
    bump();
}

std::vector<writing::WordRange> Spelling::misspelt(QStringView line, const std::vector<writing::WordRange> &words)
{
    std::vector<writing::WordRange> out;
    if (words.empty()) return out;
    QMutexLocker hold(&lock_);
    if (!speller_) return out;
    for (const writing::WordRange &w : words)
        if (!speller_->check(line.mid(w.start, w.length))) out.push_back(w);
    return out;
}

QStringList Spelling::suggest(QStringView word, int max)
{
    QMutexLocker hold(&lock_);
    if (!speller_) return {};
    return speller_->suggest(word, max);
}

} // namespace lumen
