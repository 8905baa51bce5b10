#pragma once
// Spelling as the whole program shares it: one dictionary, whether checking
// is on, the session's language. Every editor draws from it and repaints on
// changed(). Made once by the application and handed to the editors it
// makes; nothing here is global. The dictionary may come after it: opening
// one takes tens of milliseconds the first frame need not wait for, and
// until then nothing is checked.
#include "core/writing/spell_words.h"
#include "spelling/speller.h"

#include <QMutex>

#include <QObject>
#include <memory>

namespace lumen {

class Spelling : public QObject {
    Q_OBJECT
public:
    // Null `speller`: one comes with set_speller().
    explicit Spelling(std::unique_ptr<Speller> speller, QObject *parent = nullptr);
    ~Spelling() override;

    // The speller is in (not before set_speller() when made without one).
    bool ready() const { return speller_ != nullptr; }
    void set_speller(std::unique_ptr<Speller> speller);
    // Only when ready(), and for reading the languages on the UI thread;
    // checks go through the members below.
    Speller &speller() { return *speller_; }
    // A dictionary is open; without one nothing is checked and the toggle
    // cannot turn on.
    bool available() const { return speller_ && !speller_->language().isEmpty(); }
    // Checking as the user set it (on at start), and whether it can happen.
    bool wanted() const { return wanted_; }
    bool active() const { return wanted_ && available(); }
    void set_wanted(bool on);
    bool set_language(const QString &tag);
    // Several dictionaries at once: a word is right when any accepts it.
    bool set_languages(const QStringList &tags);
    void add(const QString &word);
    void ignore(const QString &word);

    // Safe from any thread, as the misspelling search checks off the UI
    // thread; every other member is the UI thread's. `words` of `line`
    // that no dictionary accepts, in order (one lock for the line); none
    // before the dictionaries are in.
    std::vector<writing::WordRange> misspelt(QStringView line, const std::vector<writing::WordRange> &words);
    QStringList suggest(QStringView word, int max);

    // Changes whenever a word's verdict may have: cached results of an
    // older revision are stale.
    quint64 revision() const { return revision_; }

signals:
    void changed();
    // set_speller() brought the dictionaries (changed() follows).
    void speller_arrived();
    // add() could not put `word` in the personal word list; it is accepted
    // for this session only, and the user should hear why it comes back.
    void not_added(const QString &word);

private:
    void bump();

    std::unique_ptr<Speller> speller_;
    // The dictionary is checked from the search's thread too.
    QMutex lock_;
    bool wanted_ = true;
    quint64 revision_ = 1;
};

} // namespace lumen
