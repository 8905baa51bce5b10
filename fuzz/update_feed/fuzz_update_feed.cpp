// The update feed from arbitrary bytes, and version comparison. A feed is
// accepted only with a valid version and an http(s) download address; an
// outcome is "available" exactly when the feed's version is newer; the
// comparison is a total order (antisymmetric, transitive, padding zeros
// and leading zeros changing nothing).
#include "fuzz_check.h"
#include "updater/feed.h"
#include "updater/url_policy.h"
#include "updater/version.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace lumen;

namespace {

void check_versions(const QString &a, const QString &b, const QString &c)
{
    const auto ab = compare_versions(a, b), ba = compare_versions(b, a);
    FUZZ_CHECK(ab.has_value() == (is_valid_version(a) && is_valid_version(b)));
    if (!ab) return;
    FUZZ_CHECK(ba && *ab == -*ba && (*ab == -1 || *ab == 0 || *ab == 1));
    FUZZ_CHECK(compare_versions(a, a) == 0);
    if (a.size() + 2 <= kMaxVersionLength) FUZZ_CHECK(compare_versions(a + QStringLiteral(".0"), a) == 0);
    if (a.size() + 1 <= kMaxVersionLength) FUZZ_CHECK(compare_versions(u'0' + a, a) == 0);
    const auto bc = compare_versions(b, c), ac = compare_versions(a, c);
    if (bc && ac && *ab == *bc) FUZZ_CHECK(*ac == *ab);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const QString a = QString::fromUtf8(in.ConsumeRandomLengthString(80));
    const QString b = QString::fromUtf8(in.ConsumeRandomLengthString(80));
    const QString c = QString::fromUtf8(in.ConsumeRandomLengthString(80));
    check_versions(a, b, c);

    const std::string rest = in.ConsumeRemainingBytesAsString();
    const QByteArray bytes(rest.data(), qsizetype(rest.size()));
    const FeedResult feed = parse_feed(bytes);
    FUZZ_CHECK(feed.feed.has_value() == feed.error.isEmpty());
    if (feed.feed) {
        FUZZ_CHECK(is_valid_version(feed.feed->version));
        FUZZ_CHECK(is_openable_download_url(feed.feed->download_url));
    }
    const QString current = is_valid_version(a) ? a : QStringLiteral("1.2.0");
    const UpdateOutcome outcome = evaluate_feed(bytes, current);
    FUZZ_CHECK(outcome.current_version == current);
    if (!feed.feed) {
        FUZZ_CHECK(outcome.kind == UpdateOutcome::Kind::Failed && !outcome.reason.isEmpty());
    } else {
        const bool newer = compare_versions(feed.feed->version, current) == 1;
        FUZZ_CHECK(outcome.kind == (newer ? UpdateOutcome::Kind::UpdateAvailable : UpdateOutcome::Kind::UpToDate));
        FUZZ_CHECK(outcome.latest_version == feed.feed->version);
        if (newer) FUZZ_CHECK(outcome.download_url == feed.feed->download_url);
    }
    return 0;
}
