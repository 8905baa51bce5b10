#pragma once
// Who makes Lumenpad, kept in one place: the About window's credit line and
// the desktop integration files name the same maker, year and web site.
namespace lumen::maker {

inline constexpr char kName[] = "Lumenpad Labs";
inline constexpr int kCopyrightYear = 2026;
inline constexpr char kWebsite[] = "https://lumenpad.app/";

} // namespace lumen::maker
