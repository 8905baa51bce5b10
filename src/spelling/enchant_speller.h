#pragma once
// Speller over Enchant 2, which hands the words to Hunspell (or another
// installed provider) and keeps the personal word list where other desktop
// programs find it ($XDG_CONFIG_HOME/enchant). Hunspell is asked first,
// unless the user put an enchant.ordering of their own there: with Aspell
// installed beside it Enchant may otherwise pick Aspell, whose own list
// (~/.aspell.*.pws) is not the one the README names. Checks are remembered per
// word: prose repeats its words, and a dictionary lookup costs microseconds
// a repaint should not pay twice.
#include "spelling/speller.h"

#include <QHash>
#include <vector>

struct str_enchant_broker;
struct str_enchant_dict;

namespace lumen {

class EnchantSpeller : public Speller {
public:
    // Opens the dictionary for the locale's environment (see
    // writing::preferred_language); none at all leaves language() empty.
    EnchantSpeller();
    ~EnchantSpeller() override;
    EnchantSpeller(const EnchantSpeller &) = delete;
    EnchantSpeller &operator=(const EnchantSpeller &) = delete;

    QStringList languages() const override { return languages_; }
    QString language() const override { return active_.value(0); }
    bool set_language(const QString &tag) override { return set_languages({tag}); }
    QStringList active_languages() const override { return active_; }
    bool set_languages(const QStringList &tags) override;
    // The Enchant provider behind the first dictionary in use ("hunspell");
    // empty without one.
    QString provider() const;
    bool check(QStringView word) override;
    QStringList suggest(QStringView word, int max) override;
    bool add(const QString &word) override;
    void ignore(const QString &word) override;

private:
    static void order_providers(str_enchant_broker *broker, const QByteArray &tag);
    bool kept_for_next_start(const QByteArray &tag, const QByteArray &utf8) const;

    str_enchant_broker *broker_ = nullptr;
    std::vector<str_enchant_dict *> dicts_; // in the order of active_
    QStringList languages_;
    QStringList active_;
    QHash<QString, bool> known_;
};

} // namespace lumen
