# SPDX-License-Identifier: GPL-3.0-or-later
# Gives a manual page that help2man wrote the Portuguese headings and the date form
# of the window's page, whose source is Portuguese:
#   cmake -DENTRADA=FILE -DSAIDA=FILE -DDATA=YYYY-MM-DD -P manual_em_portugues.cmake
file(READ ${ENTRADA} texto)
string(REGEX REPLACE "\n\\.TH ([^ ]+) \"1\" \"[^\"]*\" (\"[^\"]*\") \"User Commands\"\n"
       "\n.TH \\1 \"1\" \"${DATA}\" \\2 \"Comandos do usuário\"\n" texto "${texto}")
foreach(titulo "NAME;NOME" "SYNOPSIS;SINOPSE" "DESCRIPTION;DESCRIÇÃO" "OPTIONS;OPÇÕES" "SEE ALSO;VEJA TAMBÉM")
  list(GET titulo 0 ingles)
  list(GET titulo 1 portugues)
  string(REPLACE "\n.SH ${ingles}\n" "\n.SH ${portugues}\n" texto "${texto}")
endforeach()
file(WRITE ${SAIDA} "${texto}")
