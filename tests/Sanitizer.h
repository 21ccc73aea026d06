// Whether the tests run in the address-sanitizer build (GCC names it one way, clang another).
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define PV_TEST_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PV_TEST_UNDER_ASAN 1
#endif
#endif
#ifndef PV_TEST_UNDER_ASAN
#define PV_TEST_UNDER_ASAN 0
#endif

inline constexpr bool kUnderAddressSanitizer = PV_TEST_UNDER_ASAN != 0;
