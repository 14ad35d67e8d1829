<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- The program's English. Its Portuguese is the source of every message. Contexts
     named tardomil/... hold the texts of the core, the runner and the page (one per
     folder); the others are the Qt windows' classes, as lupdate names them. Values go
     where %1, %2... stand. -->
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>tardomil/idioma</name>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>tardomil/planejador</name>
</context>
<context>
    <name>tardomil/simulacao</name>
</context>
<context>
    <name>tardomil/inspecao</name>
    <message>
        <source>Tempo com Manhattan</source>
        <translation>Time with Manhattan</translation>
    </message>
    <message>
        <source>Sem tempo: adversários como paredes</source>
        <translation>No time: opponents as walls</translation>
    </message>
    <message>
        <source>Tempo com Chebyshev</source>
        <translation>Time with Chebyshev</translation>
    </message>
    <message>
        <source>Sem tempo com Chebyshev: adversários como paredes</source>
        <translation>No time with Chebyshev: opponents as walls</translation>
    </message>
    <message>
        <source>Tempo sem estimativa (H = 0)</source>
        <translation>Time without an estimate (H = 0)</translation>
    </message>
    <message>
        <source>Sem tempo sem estimativa (H = 0): adversários como paredes</source>
        <translation>No time without an estimate (H = 0): opponents as walls</translation>
    </message>
    <message>
        <source>Tempo com H = %1</source>
        <translation>Time with H = %1</translation>
    </message>
    <message>
        <source>Sem tempo com H = %1: adversários como paredes</source>
        <translation>No time with H = %1: opponents as walls</translation>
    </message>
    <message>
        <source>%1, desempate do livro</source>
        <translation>%1, textbook tie-break</translation>
    </message>
    <message>
        <source>%1 (o do programa)</source>
        <translation>%1 (the program's)</translation>
    </message>
    <message>
        <source>Prevê onde cada adversário estará a cada passo</source>
        <translation>Predicts where each opponent will be at each step</translation>
    </message>
    <message>
        <source>Só células: cada adversário é uma parede onde está agora</source>
        <translation>Cells only: each opponent is a wall where it stands now</translation>
    </message>
    <message>
        <source>H soma colunas e linhas, e pode passar dos passos que faltam.</source>
        <translation>H adds columns and rows, and may exceed the steps left.</translation>
    </message>
    <message>
        <source>H conta passos de rei e nunca passa dos que faltam.</source>
        <translation>H counts a king's steps and never exceeds the steps left.</translation>
    </message>
    <message>
        <source>H é a expressão escrita, medida até o objetivo da busca.</source>
        <translation>H is the expression typed, measured to the search's goal cell.</translation>
    </message>
    <message>
        <source>sem H, a busca cresce só por G, como a de Dijkstra.</source>
        <translation>without H, the search grows by G alone, as Dijkstra's does.</translation>
    </message>
    <message>
        <source>Não encontra nenhum adversário previsto.</source>
        <translation>It meets no predicted opponent.</translation>
    </message>
    <message>
        <source>Encontraria o adversário %1 previsto em %2 no tempo %3 (trocariam de célula).</source>
        <translation>It would meet opponent %1, predicted at %2, at time %3 (they would swap cells).</translation>
    </message>
    <message>
        <source>Encontraria o adversário %1 previsto em %2 no tempo %3.</source>
        <translation>It would meet opponent %1, predicted at %2, at time %3.</translation>
    </message>
    <message>
        <source>%1 das %2 escolhas ficou fora do campo.</source>
        <translation>%1 of the %2 picks fell off the field.</translation>
    </message>
    <message>
        <source>%1 das %2 escolhas ficaram fora do campo.</source>
        <translation>%1 of the %2 picks fell off the field.</translation>
    </message>
    <message>
        <source>%1 das %2 escolhas ficou fora do campo, %3 além da margem desenhada.</source>
        <translation>%1 of the %2 picks fell off the field, %3 beyond the margin drawn.</translation>
    </message>
    <message>
        <source>%1 das %2 escolhas ficaram fora do campo, %3 além da margem desenhada.</source>
        <translation>%1 of the %2 picks fell off the field, %3 beyond the margin drawn.</translation>
    </message>
    <message>
        <source>Sem rota em %1.</source>
        <translation>No route in %1.</translation>
    </message>
    <message>
        <source>%1 escolha</source>
        <translation>%1 pick</translation>
    </message>
    <message>
        <source>%1 escolhas</source>
        <translation>%1 picks</translation>
    </message>
    <message>
        <source>A heurística de Manhattan superestima com passos diagonais: rota de %1, a mais curta tem %2.</source>
        <translation>The Manhattan heuristic overestimates on diagonal steps: a route of %1, where the shortest has %2.</translation>
    </message>
    <message>
        <source>%1 passo</source>
        <translation>%1 step</translation>
    </message>
    <message>
        <source>%1 passos</source>
        <translation>%1 steps</translation>
    </message>
    <message>
        <source>Escolhas em cada célula, em qualquer tempo, numa escala logarítmica, a mesma nos %1 campos</source>
        <translation>Picks on each cell, at any time, on a logarithmic scale, the same for the %1 fields</translation>
    </message>
    <message>
        <source>e</source>
        <translation>and</translation>
    </message>
    <message>
        <source>%1 e mais %2</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>gol em %1</source>
        <translation>goal at %1</translation>
    </message>
    <message>
        <source>gol na coluna %1, linha %2</source>
        <translation>goal in column %1, row %2</translation>
    </message>
    <message>
        <source>gol na coluna %1, linhas %2 a %3</source>
        <translation>goal in column %1, rows %2 to %3</translation>
    </message>
    <message>
        <source>robô em %1</source>
        <translation>robot at %1</translation>
    </message>
    <message>
        <source>robôs em %1</source>
        <translation>robots at %1</translation>
    </message>
    <message>
        <source>bola em %1</source>
        <translation>ball at %1</translation>
    </message>
    <message>
        <source>bolas em %1</source>
        <translation>balls at %1</translation>
    </message>
    <message>
        <source>goleiro em %1</source>
        <translation>goalkeeper at %1</translation>
    </message>
    <message>
        <source>goleiros em %1</source>
        <translation>goalkeepers at %1</translation>
    </message>
    <message>
        <source>adversário em %1</source>
        <translation>opponent at %1</translation>
    </message>
    <message>
        <source>adversários em %1</source>
        <translation>opponents at %1</translation>
    </message>
    <message>
        <source>rota planejada em %1</source>
        <translation>planned route on %1</translation>
    </message>
    <message>
        <source>rastro do robô em %1</source>
        <translation>robot's trail on %1</translation>
    </message>
    <message>
        <source>rastro dos adversários em %1</source>
        <translation>opponents' trail on %1</translation>
    </message>
    <message>
        <source>rastro da bola em %1</source>
        <translation>ball's trail on %1</translation>
    </message>
    <message>
        <source>rastro do goleiro em %1</source>
        <translation>goalkeeper's trail on %1</translation>
    </message>
    <message>
        <source>%1 célula</source>
        <translation>%1 cell</translation>
    </message>
    <message>
        <source>%1 células</source>
        <translation>%1 cells</translation>
    </message>
    <message>
        <source>Campo de 25 por 15 células: %1.</source>
        <translation>Field of 25 by 15 cells: %1.</translation>
    </message>
    <message>
        <source>todas verdes</source>
        <translation>all green</translation>
    </message>
    <message>
        <source>Nenhuma posição de chute.</source>
        <translation>No kick position.</translation>
    </message>
    <message>
        <source>Posição de chute: %1.</source>
        <translation>Kick position: %1.</translation>
    </message>
    <message>
        <source>Posições de chute: %1.</source>
        <translation>Kick positions: %1.</translation>
    </message>
    <message>
        <source>tem um adversário em todos os tempos</source>
        <translation>has an opponent at every time</translation>
    </message>
    <message>
        <source>nunca chegou a ser candidata</source>
        <translation>never became a candidate</translation>
    </message>
    <message>
        <source>foi recusada %1 (%2)</source>
        <translation>was refused %1 (%2)</translation>
    </message>
    <message>
        <source>%1 vez</source>
        <translation>%1 time</translation>
    </message>
    <message>
        <source>%1 vezes</source>
        <translation>%1 times</translation>
    </message>
    <message>
        <source>a cena não tem posição de chute</source>
        <translation>the scene has no kick position</translation>
    </message>
    <message>
        <source>a célula objetivo %1 %2</source>
        <translation>the goal cell %1 %2</translation>
    </message>
    <message>
        <source>a posição de chute %1 foi alcançada, mas %2</source>
        <translation>the kick position %1 was reached, but %2</translation>
    </message>
    <message>
        <source>as posições de chute %1 foram alcançadas, mas %2</source>
        <translation>the kick positions %1 were reached, but %2</translation>
    </message>
    <message>
        <source>a única posição de chute %1</source>
        <translation>the only kick position %1</translation>
    </message>
    <message>
        <source>nenhuma das %1 posições de chute foi alcançada: %2</source>
        <translation>none of the %1 kick positions was reached: %2</translation>
    </message>
    <message>
        <source>Limite de %1 atingido</source>
        <translation>Limit of %1 reached</translation>
    </message>
    <message>
        <source>Lista aberta vazia após %1</source>
        <translation>Open list empty after %1</translation>
    </message>
    <message>
        <source>Lista aberta vazia</source>
        <translation>Open list empty</translation>
    </message>
    <message>
        <source>%1 (detalhe descartado para poupar memória).</source>
        <translation>%1 (detail dropped to save memory).</translation>
    </message>
    <message>
        <source>%1: todas as %2 jogadas a partir de %3 foram recusadas.</source>
        <translation>%1: all %2 moves from %3 were refused.</translation>
    </message>
    <message>
        <source>Rota de %1 em %2, com %3.</source>
        <translation>Route of %1 in %2, with %3.</translation>
    </message>
    <message>
        <source>%1 passo de espera</source>
        <translation>%1 wait step</translation>
    </message>
    <message>
        <source>%1 passos de espera</source>
        <translation>%1 wait steps</translation>
    </message>
    <message>
        <source>Rota de %1 em %2.</source>
        <translation>Route of %1 in %2.</translation>
    </message>
    <message>
        <source>A configuração está vazia: nada mais foi lido, e o robô, a bola e o gol ficaram na célula (0, 0).</source>
        <translation>The configuration is empty: nothing more was read, and the robot, the ball and the goal stayed on cell (0, 0).</translation>
    </message>
    <message>
        <source>A primeira linha está vazia, e ela deve ter só o número de adversários: nada mais foi lido, e o robô, a bola e o gol ficaram na célula (0, 0).</source>
        <translation>The first line is empty, and it must hold only the number of opponents: nothing more was read, and the robot, the ball and the goal stayed on cell (0, 0).</translation>
    </message>
    <message>
        <source>A primeira linha tem %1 valores, e ela deve ter só um, o número de adversários: nada mais foi lido, e o robô, a bola e o gol ficaram na célula (0, 0).</source>
        <translation>The first line has %1 values, and it must hold only one, the number of opponents: nothing more was read, and the robot, the ball and the goal stayed on cell (0, 0).</translation>
    </message>
    <message>
        <source>Depois desta busca, a partida terminou na caixa de erro da janela principal: %1</source>
        <translation>After this search, the match ended in the main window's error box: %1</translation>
    </message>
    <message>
        <source>Rota</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Sem rota: limite</source>
        <translation>No route: limit</translation>
    </message>
    <message>
        <source>Sem rota: lista aberta vazia</source>
        <translation>No route: open list empty</translation>
    </message>
    <message>
        <source>Candidato recusado: %1</source>
        <translation>Candidate refused: %1</translation>
    </message>
    <message>
        <source>Espera: o robô fica parado na célula (quantos passos)</source>
        <translation>Wait: the robot stays on the cell (how many steps)</translation>
    </message>
    <message>
        <source>Cada nó é uma célula num tempo t. G: passos desde o robô (é também o tempo t). H: a estimativa da heurística (a do programa: colunas mais linhas até a posição de chute mais próxima). F = G + H: a busca escolhe sempre o nó aberto de menor F. Nó aberto: gerado e à espera na lista aberta; nó fechado: já escolhido. O campo mostra uma camada de tempo t de cada vez: os nós com G = t e os adversários previstos em t.</source>
        <translation>Each node is a cell at a time t. G: steps from the robot (it is also the time t). H: the heuristic's estimate (the program's: columns plus rows to the nearest kick position). F = G + H: the search always picks the open node of least F. Open node: generated and waiting in the open list; closed node: already picked. The field shows one time layer t at a time: the nodes with G = t and the opponents predicted at t.</translation>
    </message>
    <message>
        <source>Margem fora do campo: nós que a busca gerou além das bordas</source>
        <translation>Margin off the field: nodes the search generated beyond the edges</translation>
    </message>
    <message>
        <source>Marcas do inspetor</source>
        <translation>The inspector's marks</translation>
    </message>
    <message>
        <source>Nó fechado na camada t, com seu F</source>
        <translation>Closed node in layer t, with its F</translation>
    </message>
    <message>
        <source>Nó aberto na camada t, com seu F</source>
        <translation>Open node in layer t, with its F</translation>
    </message>
    <message>
        <source>Escolha atual do reprodutor</source>
        <translation>The player's current pick</translation>
    </message>
    <message>
        <source>Caminho do robô até a escolha atual, pelos pais</source>
        <translation>The robot's path to the current pick, through the parents</translation>
    </message>
    <message>
        <source>Rota encontrada (na última escolha, ou com &quot;Mostrar rota final&quot;)</source>
        <translation>Route found (at the last pick, or with &quot;Show final route&quot;)</translation>
    </message>
    <message>
        <source>Célula da rota na camada t</source>
        <translation>The route's cell in layer t</translation>
    </message>
    <message>
        <source>Candidato da escolha atual, em t + 1, mantido como nó aberto</source>
        <translation>Candidate of the current pick, at t + 1, kept as an open node</translation>
    </message>
    <message>
        <source>Candidato repetido: o estado (célula, G) já existia</source>
        <translation>Repeated candidate: the state (cell, G) already existed</translation>
    </message>
    <message>
        <source>Adversário previsto em t + 1 da escolha atual, onde seus candidatos estão</source>
        <translation>Opponent predicted at the current pick's t + 1, where its candidates stand</translation>
    </message>
    <message>
        <source>Adversário previsto na camada t</source>
        <translation>Opponent predicted in layer t</translation>
    </message>
    <message>
        <source>Robô, onde a busca começa</source>
        <translation>Robot, where the search starts</translation>
    </message>
    <message>
        <source>Bola</source>
        <translation>Ball</translation>
    </message>
    <message>
        <source>Goleiro</source>
        <translation>Goalkeeper</translation>
    </message>
    <message>
        <source>Achado: H passa dos passos que de fato faltam (heurística não admissível)</source>
        <translation>Finding: H exceeds the steps really left (heuristic not admissible)</translation>
    </message>
    <message>
        <source>Achado: H cai mais de 1 num passo que custa 1 (heurística não consistente)</source>
        <translation>Finding: H drops by more than 1 on a step that costs 1 (heuristic not consistent)</translation>
    </message>
    <message>
        <source>Posição de chute (H = 0)</source>
        <translation>Kick position (H = 0)</translation>
    </message>
    <message>
        <source>Célula objetivo da busca com a bola em voo</source>
        <translation>The search's goal cell while the ball flies</translation>
    </message>
    <message>
        <source>Calor: de uma escolha na célula até o máximo</source>
        <translation>Heat: from one pick on the cell up to the most</translation>
    </message>
    <message>
        <source>Cores do campo principal</source>
        <translation>Colours of the main field</translation>
    </message>
    <message>
        <source>Campo vazio</source>
        <translation>Empty field</translation>
    </message>
    <message>
        <source>Gol</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>Rota planejada (&quot;Mostrar Rota Planejada&quot;)</source>
        <translation>Planned route (&quot;Show Planned Route&quot;)</translation>
    </message>
    <message>
        <source>Rastro do robô</source>
        <translation>Robot's trail</translation>
    </message>
    <message>
        <source>Rastro dos adversários</source>
        <translation>Opponents' trail</translation>
    </message>
    <message>
        <source>Rastro da bola</source>
        <translation>Ball's trail</translation>
    </message>
    <message>
        <source>Rastro do goleiro</source>
        <translation>Goalkeeper's trail</translation>
    </message>
    <message>
        <source>Rota de %1</source>
        <translation>Route of %1</translation>
    </message>
    <message>
        <source>Planejador da próxima partida: %1.</source>
        <translation>Planner of the next match: %1.</translation>
    </message>
    <message>
        <source>Planejador: %1.</source>
        <translation>Planner: %1.</translation>
    </message>
    <message>
        <source>Planejador: %1; a próxima partida usa %2.</source>
        <translation>Planner: %1; the next match uses %2.</translation>
    </message>
    <message>
        <source>%1 · voo %2</source>
        <translation>%1 · flight %2</translation>
    </message>
    <message>
        <source>v%1</source>
        <translation>f%1</translation>
    </message>
    <message>
        <source>A janela principal mostrou o erro: %1</source>
        <translation>The main window showed the error: %1</translation>
    </message>
    <message>
        <source>Configuração Inválida: a cena não tem posição de chute, então nenhuma busca foi feita.</source>
        <translation>Invalid Configuration: the scene has no kick position, so no search was made.</translation>
    </message>
    <message>
        <source>Cena carregada, antes de qualquer busca.</source>
        <translation>Scene loaded, before any search.</translation>
    </message>
    <message>
        <source>Nenhuma partida ainda: inicie uma simulação ou atualize o campo.</source>
        <translation>No match yet: start a simulation or update the field.</translation>
    </message>
    <message>
        <source>G = %1 (sem posição de chute, H não guia)</source>
        <translation>G = %1 (no kick position, H does not guide)</translation>
    </message>
    <message>
        <source>%1 nó</source>
        <translation>%1 node</translation>
    </message>
    <message>
        <source>%1 nós</source>
        <translation>%1 nodes</translation>
    </message>
    <message>
        <source>Escolha %1 de 0 a %2 (t = %3): %4, %5; início; lista aberta depois: %6.</source>
        <translation>Pick %1 of 0 to %2 (t = %3): %4, %5; start; open list after: %6.</translation>
    </message>
    <message>
        <source>Escolha %1 de 0 a %2 (t = %3): %4, %5; pai: escolha %6; lista aberta depois: %7.</source>
        <translation>Pick %1 of 0 to %2 (t = %3): %4, %5; parent: pick %6; open list after: %7.</translation>
    </message>
    <message>
        <source>fora do campo</source>
        <translation>off the field</translation>
    </message>
    <message>
        <source>robô</source>
        <translation>robot</translation>
    </message>
    <message>
        <source>bola</source>
        <translation>ball</translation>
    </message>
    <message>
        <source>gol</source>
        <translation>goal</translation>
    </message>
    <message>
        <source>goleiro</source>
        <translation>goalkeeper</translation>
    </message>
    <message>
        <source>posição de chute</source>
        <translation>kick position</translation>
    </message>
    <message>
        <source>adversário previsto</source>
        <translation>predicted opponent</translation>
    </message>
    <message>
        <source>nó fechado, %1</source>
        <translation>closed node, %1</translation>
    </message>
    <message>
        <source>nó aberto, %1</source>
        <translation>open node, %1</translation>
    </message>
    <message>
        <source>nenhum nó nesta camada</source>
        <translation>no node in this layer</translation>
    </message>
    <message>
        <source>candidato da escolha atual em t = %1: mantido</source>
        <translation>candidate of the current pick at t = %1: kept</translation>
    </message>
    <message>
        <source>candidato da escolha atual em t = %1: recusado (%2)</source>
        <translation>candidate of the current pick at t = %1: refused (%2)</translation>
    </message>
    <message>
        <source>candidato da escolha atual em t = %1: repetido (%2)</source>
        <translation>candidate of the current pick at t = %1: repeat (%2)</translation>
    </message>
    <message>
        <source>adversário previsto em t + 1 da escolha</source>
        <translation>opponent predicted at the pick's t + 1</translation>
    </message>
    <message>
        <source>o robô espera %1 aqui</source>
        <translation>the robot waits %1 here</translation>
    </message>
    <message>
        <source>Célula %1 em t = %2: %3.</source>
        <translation>Cell %1 at t = %2: %3.</translation>
    </message>
    <message>
        <source>Passe o mouse sobre o campo, toque numa célula ou use Shift e as setas para ver o que há em cada uma.</source>
        <translation>Move the mouse over the field, touch a cell or use Shift and the arrows to see what each cell holds.</translation>
    </message>
    <message>
        <source>Camada t = %1: %2, %3</source>
        <translation>Layer t = %1: %2, %3</translation>
    </message>
    <message>
        <source>%1 nó fechado</source>
        <translation>%1 closed node</translation>
    </message>
    <message>
        <source>%1 nós fechados</source>
        <translation>%1 closed nodes</translation>
    </message>
    <message>
        <source>%1 nó aberto</source>
        <translation>%1 open node</translation>
    </message>
    <message>
        <source>%1 nós abertos</source>
        <translation>%1 open nodes</translation>
    </message>
    <message>
        <source>%1 (%2 fora do campo, %3 além da margem)</source>
        <translation>%1 (%2 off the field, %3 beyond the margin)</translation>
    </message>
    <message>
        <source>%1 (%2 fora do campo)</source>
        <translation>%1 (%2 off the field)</translation>
    </message>
    <message>
        <source>%1; camada fixada.</source>
        <translation>%1; layer fixed.</translation>
    </message>
    <message>
        <source>O robô</source>
        <translation>The robot</translation>
    </message>
    <message>
        <source>o robô fica em (0, 0)</source>
        <translation>the robot stays at (0, 0)</translation>
    </message>
    <message>
        <source>A bola</source>
        <translation>The ball</translation>
    </message>
    <message>
        <source>a bola fica em (0, 0)</source>
        <translation>the ball stays at (0, 0)</translation>
    </message>
    <message>
        <source>O goleiro</source>
        <translation>The goalkeeper</translation>
    </message>
    <message>
        <source>o goleiro fica em (0, 0)</source>
        <translation>the goalkeeper stays at (0, 0)</translation>
    </message>
    <message>
        <source>O gol</source>
        <translation>The goal</translation>
    </message>
    <message>
        <source>o gol fica na coluna 0, sem boca, e não há posição de chute</source>
        <translation>the goal stays in column 0, with no mouth, and there is no kick position</translation>
    </message>
    <message>
        <source>%1 está em %2, fora do campo de 25 × 15: não aparece no campo, mas conta na partida.</source>
        <translation>%1 is at %2, off the 25 × 15 field: it does not show on the field, but it counts in the match.</translation>
    </message>
    <message>
        <source>A boca do gol (coluna %1, linhas %2 a %3) sai do campo de 25 × 15: o que fica fora não aparece no campo.</source>
        <translation>The goal's mouth (column %1, rows %2 to %3) leaves the 25 × 15 field: what lies outside does not show on the field.</translation>
    </message>
    <message>
        <source>A linha 1 deve ter um só valor, o número de adversários; sem ele nada mais é lido e o campo fica vazio.</source>
        <translation>Line 1 must hold one value only, the number of opponents; without it nothing more is read and the field stays empty.</translation>
    </message>
    <message>
        <source>A linha %1 (%2) precisa de %3 valores e é ignorada: %4.</source>
        <translation>Line %1 (%2) needs %3 values and is ignored: %4.</translation>
    </message>
    <message>
        <source>O adversário da linha %1</source>
        <translation>The opponent of line %1</translation>
    </message>
    <message>
        <source>A linha 1 declara %1, mas só %2 linha tem os 4 valores de um adversário (a primeira que falta é a linha %3): ao iniciar, a partida para quando os adversários se movem, com o erro “List index out of bounds (%2)”.</source>
        <translation>Line 1 declares %1, but only %2 line holds the 4 values of an opponent (the first one missing is line %3): once started, the match stops when the opponents move, with the error “List index out of bounds (%2)”.</translation>
    </message>
    <message>
        <source>A linha 1 declara %1, mas só %2 linhas têm os 4 valores de um adversário (a primeira que falta é a linha %3): ao iniciar, a partida para quando os adversários se movem, com o erro “List index out of bounds (%2)”.</source>
        <translation>Line 1 declares %1, but only %2 lines hold the 4 values of an opponent (the first one missing is line %3): once started, the match stops when the opponents move, with the error “List index out of bounds (%2)”.</translation>
    </message>
    <message>
        <source>%1 adversário</source>
        <translation>%1 opponent</translation>
    </message>
    <message>
        <source>%1 adversários</source>
        <translation>%1 opponents</translation>
    </message>
    <message>
        <source>A partir da linha %1 nada é lido: a linha 1 declara %2.</source>
        <translation>From line %1 on nothing is read: line 1 declares %2.</translation>
    </message>
    <message>
        <source>até o fim</source>
        <translation>to the end</translation>
    </message>
    <message>
        <source>%1 escolha/s</source>
        <translation>%1 pick/s</translation>
    </message>
    <message>
        <source>%1 escolhas/s</source>
        <translation>%1 picks/s</translation>
    </message>
    <message>
        <source>infinito</source>
        <translation>infinity</translation>
    </message>
    <message>
        <source>-infinito</source>
        <translation>-infinity</translation>
    </message>
    <message>
        <source>mais de 1000000000000</source>
        <translation>over 1000000000000</translation>
    </message>
    <message>
        <source>menos de -1000000000000</source>
        <translation>under -1000000000000</translation>
    </message>
    <message>
        <source>não falta nenhum passo</source>
        <translation>no step is left</translation>
    </message>
    <message>
        <source>falta só %1</source>
        <translation>only %1 is left</translation>
    </message>
    <message>
        <source>faltam só %1</source>
        <translation>only %1 are left</translation>
    </message>
    <message>
        <source>Heurística não admissível: em %1, mas %2.</source>
        <translation>Heuristic not admissible: at %1, but %2.</translation>
    </message>
    <message>
        <source>Heurística não consistente: de %1, para %2: H cai %3 num passo que custa 1.</source>
        <translation>Heuristic not consistent: from %1 to %2, H drops by %3 on a step that costs 1.</translation>
    </message>
    <message>
        <source>Expressão fora da faixa de 0 a 10000: em %1, t = %2, medida até %3, dá %4; H fica %5.</source>
        <translation>Expression out of the range 0 to 10000: at %1, t = %2, measured to %3, it gives %4; H stays %5.</translation>
    </message>
    <message>
        <source>admissível no único estado que a busca tocou</source>
        <translation>admissible on the only state the search touched</translation>
    </message>
    <message>
        <source>admissível nos %1 estados que a busca tocou</source>
        <translation>admissible on the %1 states the search touched</translation>
    </message>
    <message>
        <source>não admissível no único estado que a busca tocou</source>
        <translation>not admissible on the only state the search touched</translation>
    </message>
    <message>
        <source>não admissível nos %1 estados que a busca tocou</source>
        <translation>not admissible on the %1 states the search touched</translation>
    </message>
    <message>
        <source>não admissível em %1 dos %2 estados que a busca tocou</source>
        <translation>not admissible on %1 of the %2 states the search touched</translation>
    </message>
    <message>
        <source>consistente no único movimento da busca</source>
        <translation>consistent on the search's only move</translation>
    </message>
    <message>
        <source>consistente nos %1 movimentos da busca</source>
        <translation>consistent on the search's %1 moves</translation>
    </message>
    <message>
        <source>consistente em %1 dos %2 movimentos da busca</source>
        <translation>consistent on %1 of the search's %2 moves</translation>
    </message>
    <message>
        <source>não consistente no único movimento da busca</source>
        <translation>not consistent on the search's only move</translation>
    </message>
    <message>
        <source>não consistente nos %1 movimentos da busca</source>
        <translation>not consistent on the search's %1 moves</translation>
    </message>
    <message>
        <source>não consistente em %1 dos %2 movimentos da busca</source>
        <translation>not consistent on %1 of the search's %2 moves</translation>
    </message>
    <message>
        <source>Heurística admissível e consistente no único estado que a busca tocou.</source>
        <translation>Heuristic admissible and consistent on the only state the search touched.</translation>
    </message>
    <message>
        <source>Heurística admissível e consistente nos %1 estados que a busca tocou.</source>
        <translation>Heuristic admissible and consistent on the %1 states the search touched.</translation>
    </message>
    <message>
        <source>Não verificado: em %1 H passa de %2 e faltam mais de %3 passos.</source>
        <translation>Not checked: on %1 H exceeds %2 and more than %3 steps are left.</translation>
    </message>
    <message>
        <source>%1 estado</source>
        <translation>%1 state</translation>
    </message>
    <message>
        <source>%1 estados</source>
        <translation>%1 states</translation>
    </message>
    <message>
        <source>A busca foi longe demais para contar os passos que faltam: só a consistência foi verificada.</source>
        <translation>The search went too far to count the steps left: only consistency was checked.</translation>
    </message>
    <message>
        <source>A busca não tocou nenhum estado a verificar.</source>
        <translation>The search touched no state to check.</translation>
    </message>
    <message>
        <source>sem movimento a verificar</source>
        <translation>with no move to check</translation>
    </message>
    <message>
        <source>Heurística %1; admissibilidade não verificada.</source>
        <translation>Heuristic %1; admissibility not checked.</translation>
    </message>
    <message>
        <source>Heurística %1 e %2.</source>
        <translation>Heuristic %1 and %2.</translation>
    </message>
    <message>
        <source>Heurística %1, mas %2.</source>
        <translation>Heuristic %1, but %2.</translation>
    </message>
    <message>
        <source>O registro já descartou o detalhe desta busca: não há o que verificar.</source>
        <translation>The record has already dropped this search's detail: there is nothing to check.</translation>
    </message>
    <message>
        <source>Nós escolhidos por busca</source>
        <translation>Nodes picked per search</translation>
    </message>
</context>
<context>
    <name>tardomil/relatos</name>
</context>
<context>
    <name>tardomil/exercicios</name>
</context>
<context>
    <name>tardomil/memoria</name>
</context>
<context>
    <name>tardomil/sim</name>
</context>
<context>
    <name>tardomil/pagina</name>
</context>
<context>
    <name>tardomil/pagina-exercicios</name>
</context>
<!-- The Qt windows' contexts, each group before its own line below. -->
<!-- Qt: the main window, its dialogs, the about and Planejamento windows -->
<!-- Qt: the inspector, Comparar and their pictures -->
<context>
    <name>tardomil::TBotaoDeImagem</name>
    <message>
        <source>Salvar imagem</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Salvar imagem…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Salva o que o campo mostra agora em PNG ou SVG.</source>
        <translation>Saves what the field shows now as PNG or SVG.</translation>
    </message>
</context>
<context>
    <name>tardomil::TComparaPlanejadores</name>
    <message>
        <source>Comparar planejadores</source>
        <translation>Compare planners</translation>
    </message>
</context>
<context>
    <name>tardomil::TInspetorBusca</name>
    <message>
        <source>Inspetor da Busca</source>
        <translation>Search Inspector</translation>
    </message>
    <message>
        <source>Ciclo</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>Nós
escolhidos</source>
        <translation>Nodes
picked</translation>
    </message>
    <message>
        <source>Desfecho</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>Robô</source>
        <translation>Robot</translation>
    </message>
    <message>
        <source>Lista aberta
no fim</source>
        <translation>Open list
at the end</translation>
    </message>
    <message>
        <source>Buscas da partida</source>
        <translation>The match's searches</translation>
    </message>
    <message>
        <source>Calor: escolhas em cada célula (qualquer t)</source>
        <translation>Heat: picks on each cell (any t)</translation>
    </message>
    <message>
        <source>Mostrar rota final</source>
        <translation>Show final route</translation>
    </message>
    <message>
        <source>Sem esta opção, a rota só aparece na última escolha.</source>
        <translation>Without this option, the route shows only at the last pick.</translation>
    </message>
    <message>
        <source>Camada de tempo t: adversários previstos em t e nós com G = t (↑ ↓)</source>
        <translation>Time layer t: opponents predicted at t and nodes with G = t (↑ ↓)</translation>
    </message>
    <message>
        <source>Fixar camada</source>
        <translation>Fix layer</translation>
    </message>
    <message>
        <source>A camada t fica onde você a pôs enquanto as escolhas mudam.</source>
        <translation>Layer t stays where you put it while the picks change.</translation>
    </message>
    <message>
        <source>Escolhas da busca, uma a uma (contadas a partir de 0)</source>
        <translation>The search's picks, one by one (counted from 0)</translation>
    </message>
    <message>
        <source>« Primeira</source>
        <translation>« First</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>‹ Anterior</source>
        <translation>‹ Previous</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Reproduzir</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Próxima ›</source>
        <translation>Next ›</translation>
    </message>
    <message>
        <source>Última »</source>
        <translation>Last »</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Qualquer escolha da busca</source>
        <translation>Any pick of the search</translation>
    </message>
    <message>
        <source>Próxima recusa</source>
        <translation>Next refusal</translation>
    </message>
    <message>
        <source>A próxima escolha com um candidato recusado</source>
        <translation>The next pick with a refused candidate</translation>
    </message>
    <message>
        <source>Próxima camada</source>
        <translation>Next layer</translation>
    </message>
    <message>
        <source>A próxima escolha que chega a um t ainda não alcançado</source>
        <translation>The next pick that reaches a t not reached yet</translation>
    </message>
    <message>
        <source>Pai</source>
        <translation>Parent</translation>
    </message>
    <message>
        <source>A escolha que gerou o nó atual</source>
        <translation>The pick that generated the current node</translation>
    </message>
    <message>
        <source>Comparar</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>A mesma cena buscada por cada planejador, lado a lado</source>
        <translation>The same scene searched by each planner, side by side</translation>
    </message>
    <message>
        <source>Próximo achado</source>
        <translation>Next finding</translation>
    </message>
    <message>
        <source>Leva à escolha e à camada do próximo estado em que a heurística falha</source>
        <translation>Goes to the pick and the layer of the next state where the heuristic fails</translation>
    </message>
    <message>
        <source>Planejamento…</source>
        <translation>Planning…</translation>
    </message>
    <message>
        <source>Escolhe a heurística, o planejador e o desempate das partidas</source>
        <translation>Chooses the matches' heuristic, planner and tie-break</translation>
    </message>
    <message>
        <source>Velocidade:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Célula</source>
        <translation>Cell</translation>
    </message>
    <message>
        <source>Célula
em t + 1</source>
        <translation>Cell
at t + 1</translation>
    </message>
    <message>
        <source>O que aconteceu</source>
        <translation>What happened</translation>
    </message>
    <message>
        <source>Vezes</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Início da lista aberta antes da escolha</source>
        <translation>Head of the open list before the pick</translation>
    </message>
    <message>
        <source>Candidatos da escolha atual</source>
        <translation>Candidates of the current pick</translation>
    </message>
    <message>
        <source>Recusas da busca, por célula e motivo</source>
        <translation>The search's refusals, by cell and reason</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
</context>
<!-- Qt: the exercises window -->
</TS>
