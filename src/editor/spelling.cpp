#include "editor/spelling.h"

namespace lumen {

Spelling::Spelling(std::unique_ptr<Speller> speller, QObject *parent) : QObject(parent), speller_(std::move(speller)) {}

Spelling::~Spelling() = default;

void Spelling::set_speller(std::unique_ptr<Speller> speller)
{
    speller_ = std::move(speller);
    emit speller_arrived();
    bump();
}

void Spelling::bump()
{
    ++revision_;
    emit changed();
}

void Spelling::set_wanted(bool on)
{
    if (on == wanted_) return;
    wanted_ = on;
    bump();
}

bool Spelling::set_language(const QString &tag)
{
    if (!speller_) return false;
    if (tag == speller_->language()) return true;
    if (!speller_->set_language(tag)) return false;
    bump();
    return true;
}

void Spelling::add(const QString &word)
{
    if (!speller_) return;
    const bool kept = speller_->add(word);
    bump();
    if (!kept) emit not_added(word);
}

void Spelling::ignore(const QString &word)
{
    if (!speller_) return;
    speller_->ignore(word);
    bump();
}

} // namespace lumen
