// The modal engine on random text with random keys, fed as the
// application's interceptor feeds them: nothing may crash or spin, the
// cursor must stay on a real position of the text, every change must be
// reported, and undoing everything must give back the start exactly.
#include "core/vim/vim_test_support.h"
#include "fuzz_check.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace lumen;
using namespace lumen::test;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const QString text = QString::fromUtf8(in.ConsumeRandomLengthString(512));
    Driver d(QStringLiteral("|") + text);
    const QStringList lines = text.split(u'\n');
    const int line = in.ConsumeIntegralInRange(0, int(lines.size()) - 1);
    int column = in.ConsumeIntegralInRange(0, int(lines[line].size()));
    if (column > 0 && column < lines[line].size() && lines[line][column].isLowSurrogate()) --column;
    d.editor.set_cursor({line, column});
    const QStringList &pool = random_key_pool();
    for (int i = 0; i < 256 && in.remaining_bytes() > 0; ++i) {
        // Mostly the shared pool; now and then any single character.
        const QString entry = in.ConsumeIntegralInRange(0, 7) == 0
            ? QString(QChar(in.ConsumeIntegralInRange<char16_t>(0x20, 0x7E)))
            : pool[in.ConsumeIntegralInRange(0, int(pool.size()) - 1)];
        if (entry == u"<toggle>") continue; // the engine alone has no on/off command
        for (const Key &key : parse_keys(entry == u"<" ? QStringLiteral("<lt>") : entry)) d.press(key);
        FUZZ_CHECK(position_problem(d.editor.text(), d.editor.cursor()).isEmpty());
        FUZZ_CHECK(d.failures.isEmpty());
        FUZZ_CHECK(d.editor.violations.isEmpty());
        FUZZ_CHECK(!d.state.count_buffer.startsWith(u'0'));
    }
    d.press({QStringLiteral("escape")});
    // Undo as the engine does it, with a count past any history.
    execute_command(VimCommand::Undo, ~quint64(0), d.state, d.editor);
    FUZZ_CHECK(d.editor.text() == text);
    FUZZ_CHECK(position_problem(d.editor.text(), d.editor.cursor()).isEmpty());
    FUZZ_CHECK(d.editor.violations.isEmpty());
    return 0;
}
