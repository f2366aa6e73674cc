#pragma once
// Whether the tests run in the checked build (AddressSanitizer), where every test also runs, five to ten
// times slower. A test whose table of cases is long may run a part of it there that takes every path the
// whole table takes: the sanitizers look for faults of memory and undefined behaviour, which a second case
// along the same paths does not find again; the normal build keeps the whole table and checks every result.

namespace zortest {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitizerBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitizerBuild = true;
#else
inline constexpr bool kSanitizerBuild = false;
#endif
#else
inline constexpr bool kSanitizerBuild = false;
#endif

} // namespace zortest
