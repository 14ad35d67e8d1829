// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exercicios/vista_questao.h"
#include "inspecao/modelo_inspetor.h"

namespace tardomil {

// Puts the inspector, over a session's record, where a question or its grading
// stands: the search, the pick, the layer and the final route. What the view hides
// (the values, the open list's front, the moves, the explanation) the front end
// leaves out as it draws; the marks it draws over the field. No cell is pointed at
// then: a cell the learner chose for one question is no answer to the next.
void AplicaVista(TModeloInspetor& modelo, const TVistaDaQuestao& vista);

}  // namespace tardomil
