# SPDX-License-Identifier: GPL-3.0-or-later
# Read by ctest before it runs any test: every test runs in Portuguese whatever the
# developer's locale, so that the texts it compares stay byte-exact. A test that wants
# English asks for it (--idioma en, its own LANG, or DefineIdioma).
set(ENV{LANGUAGE} "pt")
set(ENV{LANG} "C.UTF-8")
unset(ENV{LC_ALL})
unset(ENV{LC_MESSAGES})
