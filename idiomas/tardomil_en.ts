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
</context>
<context>
    <name>tardomil/relatos</name>
</context>
<context>
    <name>tardomil/exercicios</name>
    <message>
        <source>Sem resposta: %1</source>
        <translation>No answer: %1</translation>
    </message>
    <message>
        <source>Certo: %1</source>
        <translation>Right: %1</translation>
    </message>
    <message>
        <source>Errado: %1</source>
        <translation>Wrong: %1</translation>
    </message>
    <message>
        <source>busca %1 (ciclo %2, com a bola em voo)</source>
        <translation>search %1 (cycle %2, with the ball in flight)</translation>
    </message>
    <message>
        <source>busca %1 (ciclo %2)</source>
        <translation>search %1 (cycle %2)</translation>
    </message>
    <message>
        <source>o nó ou o movimento da pergunta</source>
        <translation>the node or the move asked about</translation>
    </message>
    <message>
        <source>a sua resposta</source>
        <translation>your answer</translation>
    </message>
    <message>
        <source>o nó que a busca escolhe</source>
        <translation>the node the search picks</translation>
    </message>
    <message>
        <source>nó aberto de F mínimo</source>
        <translation>open node of least F</translation>
    </message>
    <message>
        <source>adversário que recusa o movimento</source>
        <translation>opponent that refuses the move</translation>
    </message>
    <message>
        <source>posição de chute</source>
        <translation>kick position</translation>
    </message>
    <message>
        <source>caminho desde o início, pelos pais</source>
        <translation>path from the start, through the parents</translation>
    </message>
    <message>
        <source>rota</source>
        <translation>route</translation>
    </message>
    <message>
        <source>busca %1 fora do intervalo: a partida fez %2</source>
        <translation>search %1 out of range: the match made %2</translation>
    </message>
    <message>
        <source>nenhuma busca</source>
        <translation>no search</translation>
    </message>
    <message>
        <source>%1 busca (de 0 a %2)</source>
        <translation>%1 search (0 to %2)</translation>
    </message>
    <message>
        <source>%1 buscas (de 0 a %2)</source>
        <translation>%1 searches (0 to %2)</translation>
    </message>
    <message>
        <source>a busca %1 não guardou suas escolhas: a partida passou de %2 escolhas</source>
        <translation>search %1 did not keep its picks: the match went past %2 picks</translation>
    </message>
    <message>
        <source>escolha %1 fora do intervalo: a busca %2 tem %3</source>
        <translation>pick %1 out of range: search %2 has %3</translation>
    </message>
    <message>
        <source>nenhuma escolha</source>
        <translation>no pick</translation>
    </message>
    <message>
        <source>%1 escolha (de 0 a %2)</source>
        <translation>%1 pick (0 to %2)</translation>
    </message>
    <message>
        <source>%1 escolhas (de 0 a %2)</source>
        <translation>%1 picks (0 to %2)</translation>
    </message>
    <message>
        <source>a escolha 0 é sempre o nó inicial; pergunte a partir da escolha 1</source>
        <translation>pick 0 is always the start node; ask from pick 1 on</translation>
    </message>
    <message>
        <source>a escolha %1 da busca %2 não tem movimentos: a busca terminou nela</source>
        <translation>pick %1 of search %2 has no moves: the search ended there</translation>
    </message>
    <message>
        <source>movimento %1 fora do intervalo (de 0 a %2)</source>
        <translation>move %1 out of range (0 to %2)</translation>
    </message>
    <message>
        <source>%1 tem o menor F (%2), mas o programa desempatou de outro modo e escolheu %3.</source>
        <translation>%1 has the least F (%2), but the program broke the tie otherwise and picked %3.</translation>
    </message>
    <message>
        <source>%1 é o nó aberto de menor F (%2).</source>
        <translation>%1 is the open node of least F (%2).</translation>
    </message>
    <message>
        <source>%1 é o nó aberto de menor F (%2); %3 nós empatavam nesse F, e a ordem do programa tomou este.</source>
        <translation>%1 is the open node of least F (%2); %3 nodes tied at that F, and the program's order took this one.</translation>
    </message>
    <message>
        <source>%1 é o nó aberto de menor F (%2); entre os %3 de F = %4, é o de menor H.</source>
        <translation>%1 is the open node of least F (%2); of the %3 with F = %4, it is the one of least H.</translation>
    </message>
    <message>
        <source>%1 é o nó aberto de menor F (%2); entre os %3 de F = %4, é o de menor H e, entre os %5 de mesmo H, o primeiro a entrar na lista aberta.</source>
        <translation>%1 is the open node of least F (%2); of the %3 with F = %4, it is the one of least H and, of the %5 with that H, the first to enter the open list.</translation>
    </message>
    <message>
        <source>a busca escolhe %1, de %2.</source>
        <translation>the search picks %1, with %2.</translation>
    </message>
    <message>
        <source>%1 já foi escolhido antes: é um nó fechado. A busca escolhe %2, de F = %3, o menor entre os %4 nó aberto.</source>
        <translation>%1 was picked before: it is a closed node. The search picks %2, with F = %3, the only open node.</translation>
    </message>
    <message>
        <source>%1 já foi escolhido antes: é um nó fechado. A busca escolhe %2, de F = %3, o menor entre os %4 nós abertos.</source>
        <translation>%1 was picked before: it is a closed node. The search picks %2, with F = %3, the least of the %4 open nodes.</translation>
    </message>
    <message>
        <source>%1 não está na lista aberta. A busca escolhe %2, de F = %3, o menor entre os %4 nó aberto.</source>
        <translation>%1 is not on the open list. The search picks %2, with F = %3, the only open node.</translation>
    </message>
    <message>
        <source>%1 não está na lista aberta. A busca escolhe %2, de F = %3, o menor entre os %4 nós abertos.</source>
        <translation>%1 is not on the open list. The search picks %2, with F = %3, the least of the %4 open nodes.</translation>
    </message>
    <message>
        <source>%1 está aberto com F = %2, mas %3 nó aberto tem F = %4 (marcados), e o A* escolhe sempre um nó de F mínimo: %5.</source>
        <translation>%1 is open with F = %2, but %3 open node has F = %4 (marked), and A* always picks a node of least F: %5.</translation>
    </message>
    <message>
        <source>%1 está aberto com F = %2, mas %3 nós abertos têm F = %4 (marcados), e o A* escolhe sempre um nó de F mínimo: %5.</source>
        <translation>%1 is open with F = %2, but %3 open nodes have F = %4 (marked), and A* always picks a node of least F: %5.</translation>
    </message>
    <message>
        <source>%1 empata em F = %2, mas o desempate do livro prefere o menor H: %3 tem H = %4, e %1 tem H = %5.</source>
        <translation>%1 ties at F = %2, but the textbook tie-break prefers the least H: %3 has H = %4, and %1 has H = %5.</translation>
    </message>
    <message>
        <source>%1 empata em F = %2 e H = %3, e o desempate do livro toma o que entrou primeiro na lista aberta: %4.</source>
        <translation>%1 ties at F = %2 and H = %3, and the textbook tie-break takes the one that entered the open list first: %4.</translation>
    </message>
    <message>
        <source>Na %1, a busca já tomou %2 escolha, a última %3.</source>
        <translation>In %1, the search has made %2 pick so far: %3.</translation>
    </message>
    <message>
        <source>Na %1, a busca já tomou %2 escolhas, a última %3.</source>
        <translation>In %1, the search has made %2 picks so far, the last %3.</translation>
    </message>
    <message>
        <source>Qual nó ela escolhe agora? Dê a célula e a camada de tempo t (desempate do livro: menor F, depois menor H, depois o primeiro a entrar).</source>
        <translation>Which node does it pick now? Give the cell and the time layer t (textbook tie-break: least F, then least H, then the first to enter).</translation>
    </message>
    <message>
        <source>Qual nó ela escolhe agora? Dê a célula e a camada de tempo t (entre nós de mesmo F, qualquer um de F mínimo vale).</source>
        <translation>Which node does it pick now? Give the cell and the time layer t (among nodes of equal F, any of least F counts).</translation>
    </message>
    <message>
        <source>H = %1: a heurística zero não estima nada.</source>
        <translation>H = %1: the zero heuristic estimates nothing.</translation>
    </message>
    <message>
        <source>H = %1: a cena não tem posição de chute.</source>
        <translation>H = %1: the scene has no kick position.</translation>
    </message>
    <message>
        <source>H = %1: o menor valor da expressão %2, medida até %3, é %4.</source>
        <translation>H = %1: the least value of the expression %2, measured to %3, is %4.</translation>
    </message>
    <message>
        <source>H = %1: não há para onde medir.</source>
        <translation>H = %1: there is nowhere to measure to.</translation>
    </message>
    <message>
        <source>H = %1 = %2: colunas mais linhas até a posição de chute mais próxima, %3.</source>
        <translation>H = %1 = %2: columns plus rows to the nearest kick position, %3.</translation>
    </message>
    <message>
        <source>H = %1 = %2: passos de rei até a célula objetivo %3.</source>
        <translation>H = %1 = %2: king steps to the target cell %3.</translation>
    </message>
    <message>
        <source>H = %1 = %2: passos de rei até a posição de chute mais próxima, %3.</source>
        <translation>H = %1 = %2: king steps to the nearest kick position, %3.</translation>
    </message>
    <message>
        <source>G = %1: o nó está %1 passo depois do início.</source>
        <translation>G = %1: the node is %1 step after the start.</translation>
    </message>
    <message>
        <source>G = %1: o nó está %1 passos depois do início.</source>
        <translation>G = %1: the node is %1 steps after the start.</translation>
    </message>
    <message>
        <source>G = %1: o nó está %1 passo depois do início, um deles de espera.</source>
        <translation>G = %1: the node is %1 step after the start, and that step is a wait.</translation>
    </message>
    <message>
        <source>G = %1: o nó está %1 passos depois do início, um deles de espera.</source>
        <translation>G = %1: the node is %1 steps after the start, one of them a wait.</translation>
    </message>
    <message>
        <source>G = %1: o nó está %1 passos depois do início, %2 deles de espera.</source>
        <translation>G = %1: the node is %1 steps after the start, %2 of them waits.</translation>
    </message>
    <message>
        <source>Na %1, a escolha %2 toma o nó em %3 (marcado). Qual é o seu G, os passos desde o início contando as esperas?</source>
        <translation>In %1, pick %2 takes the node on %3 (marked). What is its G, the steps from the start counting the waits?</translation>
    </message>
    <message>
        <source>Na %1, a escolha %2 toma o nó %3 (marcado). Qual é o seu F = G + H?</source>
        <translation>In %1, pick %2 takes the node %3 (marked). What is its F = G + H?</translation>
    </message>
    <message>
        <source>Na %1, a escolha %2 toma o nó %3 (marcado). Qual é o seu H, com a heurística %4?</source>
        <translation>In %1, pick %2 takes the node %3 (marked). What is its H, with the heuristic %4?</translation>
    </message>
    <message>
        <source>Você respondeu %1.</source>
        <translation>You answered %1.</translation>
    </message>
    <message>
        <source>Mantido: vira um nó aberto (ou é a célula objetivo)</source>
        <translation>Kept: it becomes an open node (or it is the target cell)</translation>
    </message>
    <message>
        <source>Repetido: a célula já estava na busca</source>
        <translation>Repeat: the cell was in the search already</translation>
    </message>
    <message>
        <source>Repetido: o estado (célula, G) já estava na busca</source>
        <translation>Repeat: the state (cell, G) was in the search already</translation>
    </message>
    <message>
        <source>Recusado pela chegada: a célula de um adversário é parede</source>
        <translation>Refused by the arrival: an opponent's cell is a wall</translation>
    </message>
    <message>
        <source>Recusado pela chegada: um adversário previsto na célula nesse tempo</source>
        <translation>Refused by the arrival: an opponent is predicted on the cell at that time</translation>
    </message>
    <message>
        <source>Recusado pelo cruzamento: trocaria de célula com um adversário</source>
        <translation>Refused by the crossing: it would swap cells with an opponent</translation>
    </message>
    <message>
        <source>Recusado pela regra da bola: só se entra na bola a partir de uma posição de chute</source>
        <translation>Refused by the ball rule: the ball's cell is entered only from a kick position</translation>
    </message>
    <message>
        <source>o movimento é mantido: nenhuma regra o recusa e o estado %1 não estava na busca, então vira um nó aberto com F = %2.</source>
        <translation>the move is kept: no rule refuses it and the state %1 was not in the search, so it becomes an open node with F = %2.</translation>
    </message>
    <message>
        <source>o movimento é mantido: %1 é a célula objetivo, e a busca termina ao gerá-la.</source>
        <translation>the move is kept: %1 is the target cell, and the search ends when it makes it.</translation>
    </message>
    <message>
        <source>o movimento é repetido: a célula %1 já estava na busca.</source>
        <translation>the move is a repeat: the cell %1 was in the search already.</translation>
    </message>
    <message>
        <source>o movimento é repetido: o estado %1 já estava na busca, e o nó que já existia fica em seu lugar.</source>
        <translation>the move is a repeat: the state %1 was in the search already, and the node already there stays in its place.</translation>
    </message>
    <message>
        <source>o movimento é recusado pela regra da bola: %1 é a célula da bola, e %2 não é uma posição de chute.</source>
        <translation>the move is refused by the ball rule: %1 is the ball's cell, and %2 is not a kick position.</translation>
    </message>
    <message>
        <source>o movimento é recusado por um adversário.</source>
        <translation>the move is refused by an opponent.</translation>
    </message>
    <message>
        <source>o movimento é recusado pela chegada: o adversário %1 está em %2, e sem tempo o planejador toma a célula de cada adversário como parede.</source>
        <translation>the move is refused by the arrival: opponent %1 is on %2, and without time the planner takes each opponent's cell as a wall.</translation>
    </message>
    <message>
        <source>o movimento é recusado pela chegada: o adversário %1, em %2 com velocidade (%3, %4), estará em %5 no tempo %6.</source>
        <translation>the move is refused by the arrival: opponent %1, on %2 with velocity (%3, %4), will be on %5 at time %6.</translation>
    </message>
    <message>
        <source>o movimento é recusado pelo cruzamento: o adversário %1 passa de %2 para %3 entre os tempos %4 e %5, enquanto o robô faria o caminho inverso.</source>
        <translation>the move is refused by the crossing: opponent %1 goes from %2 to %3 between times %4 and %5, while the robot would go the opposite way.</translation>
    </message>
    <message>
        <source>Na %1, a escolha %2 expande %3. O movimento para %4 (marcado), que chegaria em t = %5: o que acontece com ele?</source>
        <translation>In %1, pick %2 expands %3. The move to %4 (marked), which would arrive at t = %5: what becomes of it?</translation>
    </message>
    <message>
        <source>Como termina a %1?</source>
        <translation>How does %1 end?</translation>
    </message>
    <message>
        <source>a busca termina assim: %1</source>
        <translation>the search ends like this: %1</translation>
    </message>
    <message>
        <source>a cena está vazia e não há partida</source>
        <translation>the scene is empty and there is no match</translation>
    </message>
    <message>
        <source>a configuração é inválida: a bola não tem posição de chute</source>
        <translation>the setup is invalid: the ball has no kick position</translation>
    </message>
    <message>
        <source>o goleiro defende no ciclo %1</source>
        <translation>the goalkeeper saves in cycle %1</translation>
    </message>
    <message>
        <source>o tempo se esgota no ciclo %1</source>
        <translation>the time runs out in cycle %1</translation>
    </message>
    <message>
        <source>a partida é interrompida no ciclo %1</source>
        <translation>the match is stopped in cycle %1</translation>
    </message>
    <message>
        <source>um erro encerra a partida no ciclo %1</source>
        <translation>an error ends the match in cycle %1</translation>
    </message>
    <message>
        <source>o robô não marca: %1.</source>
        <translation>the robot does not score: %1.</translation>
    </message>
    <message>
        <source>Você disse que marcaria no ciclo %1.</source>
        <translation>You said it would score in cycle %1.</translation>
    </message>
    <message>
        <source>o robô marca no ciclo %1; você disse que não marcaria.</source>
        <translation>the robot scores in cycle %1; you said it would not.</translation>
    </message>
    <message>
        <source>o robô marca no ciclo %1, não no ciclo %2.</source>
        <translation>the robot scores in cycle %1, not in cycle %2.</translation>
    </message>
    <message>
        <source>o robô marca no ciclo %1.</source>
        <translation>the robot scores in cycle %1.</translation>
    </message>
    <message>
        <source>A partida inteira, a partir desta cena e com estas opções: o robô marca gol? Se marcar, em que ciclo (contando do 1)?</source>
        <translation>The whole match, from this scene and with these options: does the robot score a goal? If it does, in which cycle (counting from 1)?</translation>
    </message>
    <message>
        <source>gol no ciclo %1</source>
        <translation>goal in cycle %1</translation>
    </message>
    <message>
        <source>sem gol</source>
        <translation>no goal</translation>
    </message>
    <message>
        <source>esta questão pede um nó: a célula e a camada de tempo t</source>
        <translation>this question asks for a node: the cell and the time layer t</translation>
    </message>
    <message>
        <source>esta questão pede um número</source>
        <translation>this question asks for a number</translation>
    </message>
    <message>
        <source>esta questão pede o que acontece com o movimento</source>
        <translation>this question asks what becomes of the move</translation>
    </message>
    <message>
        <source>esta questão pede uma das frases</source>
        <translation>this question asks for one of the sentences</translation>
    </message>
    <message>
        <source>esta questão pede se o robô marca e em que ciclo</source>
        <translation>this question asks whether the robot scores and in which cycle</translation>
    </message>
    <message>
        <source>não há essa frase entre as oferecidas</source>
        <translation>there is no such sentence among those offered</translation>
    </message>
    <message>
        <source>a camada de tempo t conta do 0</source>
        <translation>the time layer t counts from 0</translation>
    </message>
    <message>
        <source>os ciclos contam do 1</source>
        <translation>the cycles count from 1</translation>
    </message>
    <message>
        <source>Questão %1 de %2</source>
        <translation>Question %1 of %2</translation>
    </message>
    <message>
        <source>o exercício já terminou</source>
        <translation>the exercise is over already</translation>
    </message>
    <message>
        <source>esta questão já foi respondida</source>
        <translation>this question was answered already</translation>
    </message>
    <message>
        <source>%1: marcada como certa, mas está errada: o resultado foi alterado depois de gravado</source>
        <translation>%1: marked right, but it is wrong: the result was changed after it was saved</translation>
    </message>
    <message>
        <source>%1: marcada como errada, mas está certa: o resultado foi alterado depois de gravado</source>
        <translation>%1: marked wrong, but it is right: the result was changed after it was saved</translation>
    </message>
    <message>
        <source>%1: o arquivo diz %2, e a correção dá %3: o resultado foi alterado depois de gravado</source>
        <translation>%1: the file says %2, and the grading gives %3: the result was changed after it was saved</translation>
    </message>
    <message>
        <source>%1: o arquivo diz %2, mas o exercício tem %3 questão: o resultado foi alterado depois de gravado</source>
        <translation>%1: the file says %2, but the exercise has %3 question: the result was changed after it was saved</translation>
    </message>
    <message>
        <source>%1: o arquivo diz %2, mas o exercício tem %3 questões: o resultado foi alterado depois de gravado</source>
        <translation>%1: the file says %2, but the exercise has %3 questions: the result was changed after it was saved</translation>
    </message>
    <message>
        <source>%1 de %2 certa</source>
        <translation>%1 of %2 right</translation>
    </message>
    <message>
        <source>%1 de %2 certas</source>
        <translation>%1 of %2 right</translation>
    </message>
    <message>
        <source>arquivo</source>
        <translation>file</translation>
    </message>
    <message>
        <source>nome</source>
        <translation>name</translation>
    </message>
    <message>
        <source>acertos</source>
        <translation>score</translation>
    </message>
    <message>
        <source>certas por questão</source>
        <translation>right per question</translation>
    </message>
    <message>
        <source>%1 questão</source>
        <translation>%1 question</translation>
    </message>
    <message>
        <source>%1 questões</source>
        <translation>%1 questions</translation>
    </message>
    <message>
        <source>%1 resultado corrigido</source>
        <translation>%1 result graded</translation>
    </message>
    <message>
        <source>%1 resultados corrigidos</source>
        <translation>%1 results graded</translation>
    </message>
    <message>
        <source>Exercício %1… (%2): %3.</source>
        <translation>Exercise %1… (%2): %3.</translation>
    </message>
    <message>
        <source>Exercício %1… (%2): %3, %4.</source>
        <translation>Exercise %1… (%2): %3, %4.</translation>
    </message>
    <message>
        <source>%1 recusado</source>
        <translation>%1 refused</translation>
    </message>
    <message>
        <source>%1 recusados</source>
        <translation>%1 refused</translation>
    </message>
    <message>
        <source>o arquivo tem mais de %1</source>
        <translation>the file is larger than %1</translation>
    </message>
    <message>
        <source>não é JSON válido (erro de sintaxe perto do byte %1)</source>
        <translation>not valid JSON (a syntax error near byte %1)</translation>
    </message>
    <message>
        <source>esperado um objeto JSON</source>
        <translation>expected a JSON object</translation>
    </message>
    <message>
        <source>esperado uma lista</source>
        <translation>expected a list</translation>
    </message>
    <message>
        <source>mais de %1 itens</source>
        <translation>more than %1 items</translation>
    </message>
    <message>
        <source>chave desconhecida &quot;%1&quot; (esperado %2)</source>
        <translation>unknown key &quot;%1&quot; (expected %2)</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>or</translation>
    </message>
    <message>
        <source>falta &quot;%1&quot;</source>
        <translation>&quot;%1&quot; is missing</translation>
    </message>
    <message>
        <source>esperado um inteiro de %1 a %2</source>
        <translation>expected an integer from %1 to %2</translation>
    </message>
    <message>
        <source>esperado um número</source>
        <translation>expected a number</translation>
    </message>
    <message>
        <source>esperado true ou false</source>
        <translation>expected true or false</translation>
    </message>
    <message>
        <source>esperado um texto</source>
        <translation>expected a text</translation>
    </message>
    <message>
        <source>texto de mais de %1 caracteres</source>
        <translation>a text of more than %1 characters</translation>
    </message>
    <message>
        <source>'%1' (esperado %2)</source>
        <translation>'%1' (expected %2)</translation>
    </message>
    <message>
        <source>esperado &quot;%1&quot;</source>
        <translation>expected &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: opção desconhecida</source>
        <translation>%1: unknown option</translation>
    </message>
    <message>
        <source>%1: a semente vai em &quot;semente&quot;, fora de &quot;opcoes&quot;</source>
        <translation>%1: the seed goes in &quot;semente&quot;, outside &quot;opcoes&quot;</translation>
    </message>
    <message>
        <source>%1: o planejador vai em &quot;planejador&quot;</source>
        <translation>%1: the planner goes in &quot;planejador&quot;</translation>
    </message>
    <message>
        <source>%1: opção do tardomil-sim, que um exercício não leva</source>
        <translation>%1: an option of tardomil-sim, which an exercise does not take</translation>
    </message>
    <message>
        <source>%1: esperado um texto</source>
        <translation>%1: expected a text</translation>
    </message>
    <message>
        <source>%1: valor inválido '%2' (%3)</source>
        <translation>%1: invalid value '%2' (%3)</translation>
    </message>
    <message>
        <source>planejador.heuristica: '%1' não é uma heurística (%2) nem uma expressão: %3</source>
        <translation>planejador.heuristica: '%1' is neither a heuristic (%2) nor an expression: %3</translation>
    </message>
    <message>
        <source>questoes: mais de %1 questões</source>
        <translation>questoes: more than %1 questions</translation>
    </message>
    <message>
        <source>cena: mais de %1 linhas</source>
        <translation>cena: more than %1 lines</translation>
    </message>
    <message>
        <source>questoes: nenhuma questão</source>
        <translation>questoes: no question</translation>
    </message>
    <message>
        <source>hash: não confere com o conteúdo: a cena, as opções, a semente, o planejador ou as questões mudaram depois que o exercício foi gravado (apague &quot;hash&quot; para aceitá-lo assim)</source>
        <translation>hash: it does not match the content: the scene, the options, the seed, the planner or the questions changed after the exercise was saved (delete &quot;hash&quot; to accept it as it is)</translation>
    </message>
    <message>
        <source>opcoes.timeout: num exercício, um inteiro até %1 (o exercício traz %2)</source>
        <translation>opcoes.timeout: in an exercise, an integer up to %1 (the exercise has %2)</translation>
    </message>
    <message>
        <source>opcoes.timeout: num exercício, um inteiro até %1 (o exercício traz '%2')</source>
        <translation>opcoes.timeout: in an exercise, an integer up to %1 (the exercise has '%2')</translation>
    </message>
    <message>
        <source>opcoes.limite-busca: num exercício, no máximo %1 escolhas por busca (o exercício traz %2)</source>
        <translation>opcoes.limite-busca: in an exercise, at most %1 picks per search (the exercise has %2)</translation>
    </message>
    <message>
        <source>a partida passa de %1 escolhas; um exercício precisa de uma partida mais curta (um timeout ou um limite de busca menor)</source>
        <translation>the match goes past %1 picks; an exercise needs a shorter match (a smaller timeout or search bound)</translation>
    </message>
    <message>
        <source>só há uma partida para perguntar</source>
        <translation>there is only one match to ask about</translation>
    </message>
    <message>
        <source>pedida %1 questão de %2, mas a partida só tem %3</source>
        <translation>%1 question of kind %2 asked for, but the match has only %3</translation>
    </message>
    <message>
        <source>pedidas %1 questões de %2, mas a partida só tem %3</source>
        <translation>%1 questions of kind %2 asked for, but the match has only %3</translation>
    </message>
    <message>
        <source>%1: sem gol não há ciclo</source>
        <translation>%1: without a goal there is no cycle</translation>
    </message>
    <message>
        <source>exercicio: o resultado foi feito para outro exercício (hash %1…, e este é %2…)</source>
        <translation>exercicio: the result was made for another exercise (hash %1…, and this one is %2…)</translation>
    </message>
    <message>
        <source>respostas: o exercício tem %1 questão, e o resultado traz %2 respostas</source>
        <translation>respostas: the exercise has %1 question, and the result holds %2 answers</translation>
    </message>
    <message>
        <source>respostas: o exercício tem %1 questões, e o resultado traz %2 resposta</source>
        <translation>respostas: the exercise has %1 questions, and the result holds %2 answer</translation>
    </message>
    <message>
        <source>respostas: o exercício tem %1 questões, e o resultado traz %2 respostas</source>
        <translation>respostas: the exercise has %1 questions, and the result holds %2 answers</translation>
    </message>
    <message>
        <source>o nome está vazio</source>
        <translation>the name is empty</translation>
    </message>
    <message>
        <source>o nome não é texto UTF-8</source>
        <translation>the name is not UTF-8 text</translation>
    </message>
    <message>
        <source>o nome tem um caractere de controle</source>
        <translation>the name has a control character</translation>
    </message>
    <message>
        <source>o nome tem mais de %1 caracteres</source>
        <translation>the name has more than %1 characters</translation>
    </message>
    <message>
        <source>O exercício não cabe num link (mais de 16 KB); grave-o num arquivo.</source>
        <translation>The exercise does not fit in a link (more than 16 KB); save it to a file.</translation>
    </message>
    <message>
        <source>O link tem mais de 16 KB e não foi lido.</source>
        <translation>The link is over 16 KB and was not read.</translation>
    </message>
    <message>
        <source>O link de um exercício leva só &quot;exercicio=&quot; e o exercício.</source>
        <translation>An exercise's link carries only &quot;exercicio=&quot; and the exercise.</translation>
    </message>
    <message>
        <source>O link do exercício está malformado (um caractere fora do base64url) e não foi lido.</source>
        <translation>The exercise's link is malformed (a character outside base64url) and was not read.</translation>
    </message>
    <message>
        <source>O exercício do link não pôde ser lido: %1.</source>
        <translation>The link's exercise could not be read: %1.</translation>
    </message>
    <message>
        <source>Escolha uma busca da partida para fazer dela um exercício.</source>
        <translation>Choose a search of the match to make an exercise of it.</translation>
    </message>
    <message>
        <source>Esta busca não guardou suas escolhas; escolha uma busca mais recente.</source>
        <translation>This search did not keep its picks; choose a more recent search.</translation>
    </message>
    <message>
        <source>Busca %1 da partida</source>
        <translation>Search %1 of the match</translation>
    </message>
    <message>
        <source>O exercício não pôde ser feito: %1.</source>
        <translation>The exercise could not be made: %1.</translation>
    </message>
    <message>
        <source>A partida não se repete a partir da cena, das opções e da semente: os movimentos aleatórios dos adversários não seriam os mesmos, e o exercício não perguntaria pela busca mostrada.</source>
        <translation>The match does not repeat from the scene, the options and the seed: the opponents' random moves would not be the same, and the exercise would not ask about the search shown.</translation>
    </message>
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
<context>
    <name>tardomil::TForm1</name>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Adversário</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>Robô</source>
        <translation>Robot</translation>
    </message>
    <message>
        <source>Gol</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>Goleiro</source>
        <translation>Goalkeeper</translation>
    </message>
    <message>
        <source>Bola</source>
        <translation>Ball</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Rastros</source>
        <translation>Trails</translation>
    </message>
    <message>
        <source>Deixar Rastros da Bola</source>
        <translation>Leave Ball Trails</translation>
    </message>
    <message>
        <source>Deixar Rastros do Robô</source>
        <translation>Leave Robot Trails</translation>
    </message>
    <message>
        <source>Deixar Rastros dos Adversários</source>
        <translation>Leave Opponent Trails</translation>
    </message>
    <message>
        <source>Deixar Rastros do Goleiro</source>
        <translation>Leave Goalkeeper Trails</translation>
    </message>
    <message>
        <source>Velocidade de Execução</source>
        <translation>Execution Speed</translation>
    </message>
    <message>
        <source>Execução Passo-a-Passo</source>
        <translation>Step-by-Step Execution</translation>
    </message>
    <message>
        <source>Rápido</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Lento</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Comportamento do Time Adversário</source>
        <translation>Opponent Team Behaviour</translation>
    </message>
    <message>
        <source>Protetor</source>
        <translation>Protector</translation>
    </message>
    <message>
        <source>Ataque</source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>Movimento Aleatório</source>
        <translation>Random Movement</translation>
    </message>
    <message>
        <source>Planejamento de Rotas</source>
        <translation>Route Planning</translation>
    </message>
    <message>
        <source>Mostrar Rota Planejada</source>
        <translation>Show Planned Route</translation>
    </message>
    <message>
        <source>Replanejamento Pós-Chute</source>
        <translation>Re-planning After Kick</translation>
    </message>
    <message>
        <source>Velocidade da Bola</source>
        <translation>Ball Speed</translation>
    </message>
    <message>
        <source>Fraco</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>Médio</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Forte</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>Ativar Goleiro</source>
        <translation>Enable Goalkeeper</translation>
    </message>
    <message>
        <source>Configuração Inicial do Jogo</source>
        <translation>Initial Game Configuration</translation>
    </message>
    <message>
        <source>Atualizar Campo</source>
        <translation>Update Field</translation>
    </message>
    <message>
        <source>Abrir de um Arquivo</source>
        <translation>Open from a File</translation>
    </message>
    <message>
        <source>Salvar para Arquivo</source>
        <translation>Save to File</translation>
    </message>
    <message>
        <source>Sintaxe da Configuração</source>
        <translation>Configuration Syntax</translation>
    </message>
    <message>
        <source>Iniciar Simulação</source>
        <translation>Start Simulation</translation>
    </message>
    <message>
        <source>Fim de Jogo</source>
        <translation>End Game</translation>
    </message>
    <message>
        <source>Timeout (iterações)</source>
        <translation>Timeout (iterations)</translation>
    </message>
    <message>
        <source>Área do Goleiro (espaços)</source>
        <translation>Goalkeeper Area (cells)</translation>
    </message>
    <message>
        <source>Inspecionar Busca…</source>
        <translation>Inspect Search…</translation>
    </message>
    <message>
        <source>Planejamento…</source>
        <translation>Planning…</translation>
    </message>
    <message>
        <source>Salvar imagem do campo…</source>
        <translation>Save Picture of the Field…</translation>
    </message>
    <message>
        <source>Salvar animação da partida…</source>
        <translation>Save Animation of the Match…</translation>
    </message>
    <message>
        <source>(Número de Adversários)</source>
        <translation>(Number of Opponents)</translation>
    </message>
    <message>
        <source>(Robo.X) (Robo.Y)</source>
        <translation>(Robot.X) (Robot.Y)</translation>
    </message>
    <message>
        <source>(Bola.X) (Bola.Y)</source>
        <translation>(Ball.X) (Ball.Y)</translation>
    </message>
    <message>
        <source>(Goleiro.X) (Goleiro.Y)</source>
        <translation>(Goalkeeper.X) (Goalkeeper.Y)</translation>
    </message>
    <message>
        <source>(Gol.X) (Gol.Y) (Gol.size)</source>
        <translation>(Goal.X) (Goal.Y) (Goal.size)</translation>
    </message>
    <message>
        <source>(Adv1.X) (Adv1.Y) (Adv1.Dx) (Adv1.Dy)</source>
        <translation>(Opp1.X) (Opp1.Y) (Opp1.Dx) (Opp1.Dy)</translation>
    </message>
    <message>
        <source>(AdvN.X) (AdvN.Y) (AdvN.Dx) </source>
        <translation>(OppN.X) (OppN.Y) (OppN.Dx) </translation>
    </message>
    <message>
        <source>(AdvN.Dy)</source>
        <translation>(OppN.Dy)</translation>
    </message>
    <message>
        <source>F2 ou o botão direito do mouse (&quot;Inspecionar Busca…&quot;) mostram a busca A* de cada ciclo.</source>
        <translation>F2 or the right mouse button (&quot;Inspect Search…&quot;) shows the A* search of each cycle.</translation>
    </message>
    <message>
        <source>Salvar imagem do campo</source>
        <translation>Save Picture of the Field</translation>
    </message>
    <message>
        <source>Nenhuma partida foi jogada ainda: a animação é a da última partida, gravada enquanto ela é jogada.</source>
        <translation>No match has been played yet: the animation is the latest match's, recorded as it is played.</translation>
    </message>
    <message>
        <source>Salvar animação da partida</source>
        <translation>Save Animation of the Match</translation>
    </message>
    <message>
        <source>A animação tem só os primeiros %1 quadros da partida.</source>
        <translation>The animation holds only the first %1 frames of the match.</translation>
    </message>
</context>
<context>
    <name>tardomil::Aplicacao</name>
    <message>
        <source>Tardomil Usando A*</source>
        <translation>Tardomil Using A*</translation>
    </message>
    <message>
        <source>tardomil: --idioma pede pt ou en, não '%1'</source>
        <translation>tardomil: --idioma takes pt or en, not '%1'</translation>
    </message>
</context>
<context>
    <name>tardomil::Dialogos</name>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Arquivos Texto (*.txt)</source>
        <translation>Text Files (*.txt)</translation>
    </message>
    <message>
        <source>Todos os Arquivos (*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>Salvar Como</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Arquivo Texto (*.txt)</source>
        <translation>Text File (*.txt)</translation>
    </message>
</context>
<context>
    <name>tardomil::ImagemEmArquivo</name>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>PNG Image (*.png)</translation>
    </message>
    <message>
        <source>Imagem SVG (*.svg)</source>
        <translation>SVG Image (*.svg)</translation>
    </message>
    <message>
        <source>Animação GIF (*.gif)</source>
        <translation>GIF Animation (*.gif)</translation>
    </message>
</context>
<context>
    <name>tardomil::ArquivoDeConfiguracao</name>
    <message>
        <source>A configuração tem um caractere que um arquivo de texto de 8 bits não comporta; o arquivo não foi gravado</source>
        <translation>The configuration has a character that an 8-bit text file cannot hold; the file was not written</translation>
    </message>
</context>
<context>
    <name>tardomil::TForm2</name>
    <message>
        <source>Sobre o Tardomil</source>
        <translation>About Tardomil</translation>
    </message>
    <message>
        <source>Tardomil com algoritmo A*</source>
        <translation>Tardomil with the A* algorithm</translation>
    </message>
    <message>
        <source>Este programa resolve um caso particular do futebol de robôs com o algoritmo A*. F2, ou o menu do botão direito sobre o campo, abre o Inspetor da Busca, que mostra cada busca passo a passo.</source>
        <translation>This program solves a particular case of robot soccer with the A* algorithm. F2, or the right-button menu over the field, opens the Search Inspector, which shows each search step by step.</translation>
    </message>
    <message>
        <source>A primeira versão (junho de 2003), feita por estudantes, resolveu o caso de adversários em movimento uniforme com um A* preditivo.</source>
        <translation>The first version (June 2003), made by students, solved the case of opponents in uniform motion with a predictive A*.</translation>
    </message>
    <message>
        <source>A segunda versão (julho de 2004), feita por estudantes, melhorou a interface para facilitar o uso e o ensino com as simulações.</source>
        <translation>The second version (July 2004), made by students, improved the interface to ease use and teaching with the simulations.</translation>
    </message>
    <message>
        <source>Em termos de algoritmo, foi adicionada a possibilidade dos adversários terem movimento aleatório e, para isso, o algoritmo teve que ser modificado para permitir replanejamento da rota.</source>
        <translation>As for the algorithm, opponents could now move at random and, for that, the algorithm had to be changed to allow the route to be planned again.</translation>
    </message>
    <message>
        <source>A terceira versão (julho de 2004), feita por outros estudantes, trouxe a mesma melhoria da interface.</source>
        <translation>The third version (July 2004), made by other students, brought the same improvement of the interface.</translation>
    </message>
    <message>
        <source>Em termos de algoritmo, foi adicionada as possibilidades dos adversários terem movimento defensivo (protetor) e agressivo (ataque). A bola foi criada como classe de objeto, permitindo a criação de um replanejamento pós-chute.</source>
        <translation>As for the algorithm, opponents could now move defensively (protector) and aggressively (attack). The ball was made a class of object, which allowed re-planning after the kick.</translation>
    </message>
    <message>
        <source>Ainda foi criado um goleiro com área de ação e um dispositivo de timeout ajustável para o fim de jogo.</source>
        <translation>A goalkeeper with an area of action and an adjustable timeout for the end of the game were also added.</translation>
    </message>
    <message>
        <source>As três versões foram feitas por estudantes do curso de Ciência da Computação da universidade, nas aulas de Inteligência Artificial e Robótica, com os professores das disciplinas.</source>
        <translation>All three versions were made by students of the university's Computer Science course, in the Artificial Intelligence and Robotics classes, with the subjects' teachers.</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<!-- Qt: the inspector, Comparar and their pictures -->
<!-- Qt: the exercises window -->
</TS>
