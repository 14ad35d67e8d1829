// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The coroutine support of whichever standard library builds the program: the
// standard header where it exists, the experimental one where only that exists (the
// WebAssembly toolchain's library on Debian 12).
#if __has_include(<coroutine>)
#include <coroutine>
namespace tardomil::corrotina {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace tardomil::corrotina
#else
#include <experimental/coroutine>
namespace tardomil::corrotina {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace tardomil::corrotina
#endif
