# SPDX-License-Identifier: GPL-3.0-or-later
# Each layer is a static library that sees its own headers and those of the layers it
# links, and nothing else. A layer's headers are reached through a folder of its own
# in the build tree holding a link to that one source folder, so an include that runs
# up the layers (say "simulation/partida.h" from world/) fails to compile.

# Warnings every target is built with; TARDOMIL_WERROR turns them into errors.
add_library(tardomil_avisos INTERFACE)
target_compile_options(tardomil_avisos INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
  $<$<BOOL:${TARDOMIL_WERROR}>:-Werror>)

# Makes the headers of the current source folder reachable as "<pasta>/x.h" for alvo
# and for whatever links it.
function(tardomil_expoe_cabecalhos alvo pasta)
  set(raiz ${PROJECT_BINARY_DIR}/cabecalhos/${alvo})
  get_filename_component(pai ${raiz}/${pasta} DIRECTORY)
  file(MAKE_DIRECTORY ${pai})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${raiz}/${pasta} SYMBOLIC)
  get_target_property(tipo ${alvo} TYPE)
  if(tipo STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${alvo} INTERFACE ${raiz})
  else()
    target_include_directories(${alvo} PUBLIC ${raiz})
  endif()
endfunction()

# A layer's static library: tardomil_camada(alvo pasta FONTES a.cpp ... ABAIXO lib ...)
function(tardomil_camada alvo pasta)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "FONTES;ABAIXO")
  add_library(${alvo} STATIC ${ARG_FONTES})
  target_link_libraries(${alvo} PUBLIC ${ARG_ABAIXO} PRIVATE tardomil_avisos)
  tardomil_expoe_cabecalhos(${alvo} ${pasta})
endfunction()
