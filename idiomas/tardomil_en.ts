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
    <message>
        <source>coluna %1: %2</source>
        <translation>column %1: %2</translation>
    </message>
    <message>
        <source>expressão longa demais: no máximo %1 caracteres</source>
        <translation>expression too long: at most %1 characters</translation>
    </message>
    <message>
        <source>expressão vazia</source>
        <translation>empty expression</translation>
    </message>
    <message>
        <source>')' sem '(' correspondente</source>
        <translation>')' without a matching '('</translation>
    </message>
    <message>
        <source>esperado um operador (+, -, *, /) ou o fim da expressão</source>
        <translation>expected an operator (+, -, *, /) or the end of the expression</translation>
    </message>
    <message>
        <source>caractere inesperado '%1'</source>
        <translation>unexpected character '%1'</translation>
    </message>
    <message>
        <source>expressão aninhada demais: no máximo %1 níveis</source>
        <translation>expression nested too deep: at most %1 levels</translation>
    </message>
    <message>
        <source>esperado ')'</source>
        <translation>expected ')'</translation>
    </message>
    <message>
        <source>esperado um algarismo antes do ponto</source>
        <translation>expected a digit before the point</translation>
    </message>
    <message>
        <source>esperado um número, um nome ou '('</source>
        <translation>expected a number, a name or '('</translation>
    </message>
    <message>
        <source>esperado um algarismo depois do ponto</source>
        <translation>expected a digit after the point</translation>
    </message>
    <message>
        <source>nome desconhecido '%1': use dx, dy, adx, ady, t, x, y, min, max, abs ou sqrt</source>
        <translation>unknown name '%1': use dx, dy, adx, ady, t, x, y, min, max, abs or sqrt</translation>
    </message>
    <message>
        <source>esperado '(' depois de '%1'</source>
        <translation>expected '(' after '%1'</translation>
    </message>
    <message>
        <source>esperado ',' ou ')'</source>
        <translation>expected ',' or ')'</translation>
    </message>
    <message>
        <source>'%1' recebe pelo menos dois argumentos</source>
        <translation>'%1' takes at least two arguments</translation>
    </message>
    <message>
        <source>'%1' recebe um só argumento</source>
        <translation>'%1' takes one argument only</translation>
    </message>
    <message>
        <source>novo nó</source>
        <translation>new node</translation>
    </message>
    <message>
        <source>célula objetivo</source>
        <translation>goal cell</translation>
    </message>
    <message>
        <source>estado (célula, G) já mantido</source>
        <translation>state (cell, G) already kept</translation>
    </message>
    <message>
        <source>bola só a partir de uma posição de chute</source>
        <translation>ball only from a kick position</translation>
    </message>
    <message>
        <source>adversário previsto nesta célula neste tempo</source>
        <translation>opponent predicted on this cell at this time</translation>
    </message>
    <message>
        <source>cruzaria com um adversário</source>
        <translation>would cross an opponent</translation>
    </message>
    <message>
        <source>tempo</source>
        <translation>time</translation>
    </message>
    <message>
        <source>%1 × %2, desempate do %3</source>
        <translation>%1 × %2, %3 tie-break</translation>
    </message>
</context>
<context>
    <name>tardomil/simulacao</name>
    <message>
        <source>Rota Mostrada em Verde Claro</source>
        <translation>Route Shown in Light Green</translation>
    </message>
    <message>
        <source>Próximo Passo!</source>
        <translation>Next Step!</translation>
    </message>
    <message>
        <source>Goleiro Defendeu</source>
        <translation>Goalkeeper Saved</translation>
    </message>
    <message>
        <source>rota</source>
        <translation>route</translation>
    </message>
    <message>
        <source>espera</source>
        <translation>wait</translation>
    </message>
    <message>
        <source>chute_parado</source>
        <translation>standing kick</translation>
    </message>
    <message>
        <source>voo</source>
        <translation>flight</translation>
    </message>
    <message>
        <source>Configuração Inválida.</source>
        <translation>Invalid Configuration.</translation>
    </message>
    <message>
        <source>Manhattan: colunas + linhas (a do programa)</source>
        <translation>Manhattan: columns + rows (the program's)</translation>
    </message>
    <message>
        <source>Chebyshev: passos de rei</source>
        <translation>Chebyshev: king's moves</translation>
    </message>
    <message>
        <source>Zero: sem estimativa (Dijkstra)</source>
        <translation>Zero: no estimate (Dijkstra)</translation>
    </message>
    <message>
        <source>Expressão…</source>
        <translation>Expression…</translation>
    </message>
    <message>
        <source>Tempo: prevê os adversários (o do programa)</source>
        <translation>Time: predicts the opponents (the program's)</translation>
    </message>
    <message>
        <source>Sem tempo: adversários como paredes</source>
        <translation>Without time: opponents as walls</translation>
    </message>
    <message>
        <source>Do programa: a ordem do quicksort</source>
        <translation>The program's: the order of the quicksort</translation>
    </message>
    <message>
        <source>Do livro: menor F, depois menor H, depois o primeiro</source>
        <translation>The textbook's: lowest F, then lowest H, then the first</translation>
    </message>
    <message>
        <source>H em dx, dy (do nó até o objetivo, com sinal), adx, ady (sem sinal), t (o tempo do nó), x, y; números como 0.5; + - * / e parênteses; min, max, abs, sqrt. Ex.: max(adx, ady)</source>
        <translation>H in dx, dy (from the node to the goal, signed), adx, ady (unsigned), t (the node's time), x, y; numbers such as 0.5; + - * / and brackets; min, max, abs, sqrt. E.g.: max(adx, ady)</translation>
    </message>
    <message>
        <source>%1. Enquanto houver erro, as partidas usam %2.</source>
        <translation>%1. While there is an error, the matches use %2.</translation>
    </message>
    <message>
        <source>As próximas partidas usam %1.</source>
        <translation>The next matches use %1.</translation>
    </message>
    <message>
        <source>Planejamento: %1.</source>
        <translation>Planning: %1.</translation>
    </message>
    <message>
        <source>Planejamento</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Heurística</source>
        <translation>Heuristic</translation>
    </message>
    <message>
        <source>Expressão</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Planejador</source>
        <translation>Planner</translation>
    </message>
    <message>
        <source>Desempate</source>
        <translation>Tie-break</translation>
    </message>
    <message>
        <source>Exemplo: dois adversários</source>
        <translation>Example: two opponents</translation>
    </message>
    <message>
        <source>Adversários atacantes</source>
        <translation>Attacking opponents</translation>
    </message>
    <message>
        <source>Adversários protetores</source>
        <translation>Protecting opponents</translation>
    </message>
    <message>
        <source>Chute bloqueado</source>
        <translation>Blocked kick</translation>
    </message>
    <message>
        <source>Defesa do goleiro</source>
        <translation>Goalkeeper's save</translation>
    </message>
    <message>
        <source>Configuração inválida</source>
        <translation>Invalid configuration</translation>
    </message>
    <message>
        <source>%1: opção do tardomil-sim, que um link não leva</source>
        <translation>%1: an option of tardomil-sim, which a link does not carry</translation>
    </message>
    <message>
        <source>opção desconhecida no link: '%1'</source>
        <translation>unknown option in the link: '%1'</translation>
    </message>
    <message>
        <source>%1: não leva valor (o link traz '%2')</source>
        <translation>%1: takes no value (the link has '%2')</translation>
    </message>
    <message>
        <source>%1: falta o valor</source>
        <translation>%1: the value is missing</translation>
    </message>
    <message>
        <source>%1: valor inválido '%2' (%3)</source>
        <translation>%1: invalid value '%2' (%3)</translation>
    </message>
    <message>
        <source>%1: valor inválido '%2' (esperado um inteiro de %3 a %4, o que a página comporta)</source>
        <translation>%1: invalid value '%2' (expected an integer from %3 to %4, what the page can hold)</translation>
    </message>
    <message>
        <source>O link tem mais de 16 KB e não foi lido; a cena ficou vazia.</source>
        <translation>The link is longer than 16 KB and was not read; the scene was left empty.</translation>
    </message>
    <message>
        <source>O link está malformado (um caractere mal codificado) e não foi lido; a cena ficou vazia.</source>
        <translation>The link is malformed (a badly encoded character) and was not read; the scene was left empty.</translation>
    </message>
    <message>
        <source>As opções do link não foram lidas e a cena ficou vazia: %1</source>
        <translation>The link's options were not read and the scene was left empty: %1</translation>
    </message>
    <message>
        <source>A cena não cabe num link (mais de 16 KB); salve-a num arquivo.</source>
        <translation>The scene does not fit in a link (more than 16 KB); save it to a file.</translation>
    </message>
    <message>
        <source>Configuração Inválida</source>
        <translation>Invalid Configuration</translation>
    </message>
    <message>
        <source>Fim de Jogo (Tempo Esgotado)</source>
        <translation>Game Over (Time Up)</translation>
    </message>
    <message>
        <source>nem %1, nem uma expressão: %2</source>
        <translation>neither %1, nor an expression: %2</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>or</translation>
    </message>
    <message>
        <source>TEXTO</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>texto do campo &quot;Timeout (iterações)&quot; (padrão {padrao})</source>
        <translation>text of the field &quot;Timeout (iterations)&quot; (default {padrao})</translation>
    </message>
    <message>
        <source>velocidade da bola, {faixa} (padrão {padrao})</source>
        <translation>ball speed, {faixa} (default {padrao})</translation>
    </message>
    <message>
        <source>área do goleiro em colunas, {faixa} (padrão {padrao})</source>
        <translation>goalkeeper's area in columns, {faixa} (default {padrao})</translation>
    </message>
    <message>
        <source>desmarca &quot;Ativar Goleiro&quot;</source>
        <translation>unchecks &quot;Enable Goalkeeper&quot;</translation>
    </message>
    <message>
        <source>desmarca &quot;Replanejamento Pós-Chute&quot;</source>
        <translation>unchecks &quot;Replan After Kick&quot;</translation>
    </message>
    <message>
        <source>adversários em &quot;Movimento Aleatório&quot;</source>
        <translation>opponents in &quot;Random Movement&quot;</translation>
    </message>
    <message>
        <source>adversários protegem a bola</source>
        <translation>opponents protect the ball</translation>
    </message>
    <message>
        <source>adversários atacam o robô</source>
        <translation>opponents attack the robot</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>uniforme, aleatorio, protetor ou ataque: marca só essa
caixa de comportamento (uniforme: nenhuma)</source>
        <translation>uniforme, aleatorio, protetor or ataque: checks only that
behaviour box (uniforme: none)</translation>
    </message>
    <message>
        <source>deixam rastros no campo</source>
        <translation>leave trails on the field</translation>
    </message>
    <message>
        <source>mostra a rota planejada a cada passo</source>
        <translation>shows the planned route at every step</translation>
    </message>
    <message>
        <source>execução passo a passo (as mensagens são aceitas na hora)</source>
        <translation>step-by-step run (the messages are accepted at once)</translation>
    </message>
    <message>
        <source>o relógio começa em N ms ({faixa}) e avança 1 ms
a cada leitura; sem ela, começa na hora do dia</source>
        <translation>the clock starts at N ms ({faixa}) and
moves on 1 ms at every read; without it, it starts at
the time of day</translation>
    </message>
    <message>
        <source>escolhas após as quais uma busca desiste (padrão {padrao})</source>
        <translation>picks after which a search gives up (default {padrao})</translation>
    </message>
    <message>
        <source>atualiza o campo em vez de jogar uma partida</source>
        <translation>updates the field instead of playing a match</translation>
    </message>
    <message>
        <source>clica em &quot;Fim de Jogo&quot; no N-ésimo processamento de eventos</source>
        <translation>clicks &quot;End Game&quot; at the Nth processing of events</translation>
    </message>
    <message>
        <source>imprime o registro de eventos em vez do relato</source>
        <translation>prints the event log instead of the report</translation>
    </message>
    <message>
        <source>ARQUIVO</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>grava cada busca da partida em JSON, com o que basta
para repeti-la (- para a saída padrão, que então leva
só o traço)</source>
        <translation>writes every search of the match as JSON, with all it
takes to play it again (- for standard output, which
then holds the trace alone)</translation>
    </message>
    <message>
        <source>CICLO:ARQUIVO.svg</source>
        <translation>CYCLE:FILE.svg</translation>
    </message>
    <message>
        <source>grava em SVG o campo no fim do ciclo CICLO (0: a cena
carregada, antes do primeiro passo); pode ser repetida</source>
        <translation>writes the field at the end of cycle CYCLE as SVG (0: the
scene loaded, before the first step); may be repeated</translation>
    </message>
    <message>
        <source>TRACO</source>
        <translation>TRACE</translation>
    </message>
    <message>
        <source>joga de novo a partida de um traço gravado por --traco,
só a partir dele, e diz se dá os mesmos eventos (sem
arquivo de cenário nem outras opções)</source>
        <translation>plays again the match of a trace written by --traco,
from it alone, and says whether it gives the same events
(no scenario file, no other option)</translation>
    </message>
    <message>
        <source>pt ou en: a língua dos textos; sem ela, a de LANGUAGE ou
LANG (o registro de eventos, o traço e o CSV não mudam)</source>
        <translation>pt or en: the language of the texts; without it, that of
LANGUAGE or LANG (the event log, the trace and the CSV
stay the same)</translation>
    </message>
    <message>
        <source>mostra este texto</source>
        <translation>shows this text</translation>
    </message>
    <message>
        <source>mostra a versão do programa</source>
        <translation>shows the program's version</translation>
    </message>
    <message>
        <source>joga N partidas de cada arquivo; a partida k (de 0) usa
a semente S+k, com S a de --semente ou a hora do dia</source>
        <translation>plays N matches of each file; match k (from 0) uses
the seed S+k, S being that of --semente or the time of day</translation>
    </message>
    <message>
        <source>partidas jogadas ao mesmo tempo (padrão: uma por núcleo)</source>
        <translation>matches played at once (default: one per core)</translation>
    </message>
    <message>
        <source>uma linha por partida em CSV (- para a saída padrão);
com --corrigir, uma por resultado</source>
        <translation>one CSV line per match (- for standard output);
with --corrigir, one per result</translation>
    </message>
    <message>
        <source>uma linha JSON por busca de cada partida (- para a
saída padrão)</source>
        <translation>one JSON line per search of every match (- for
standard output)</translation>
    </message>
    <message>
        <source>NOME=V1,V2,...</source>
        <translation>NAME=V1,V2,...</translation>
    </message>
    <message>
        <source>joga as partidas com cada valor da opção NOME, nas
mesmas sementes; repetida, com cada combinação. NOME é
{varriveis}</source>
        <translation>plays the matches with each value of the option NAME, on
the same seeds; repeated, with every combination. NAME is
{varriveis}</translation>
    </message>
    <message>
        <source>manhattan (distância em colunas e linhas até a posição de
chute mais próxima), chebyshev (passos de rei até o
objetivo da busca), zero (busca de custo uniforme) ou uma
expressão em dx, dy, adx, ady, t, x e y, como 'max(adx, ady)'</source>
        <translation>manhattan (distance in columns and rows to the nearest
kick position), chebyshev (king's moves to the search's
goal), zero (uniform-cost search) or an expression in
dx, dy, adx, ady, t, x and y, such as 'max(adx, ady)'</translation>
    </message>
    <message>
        <source>planejador</source>
        <translation>planner</translation>
    </message>
    <message>
        <source>tempo (prevê os adversários a cada passo) ou sem-tempo
(as células atuais dos adversários viram paredes)</source>
        <translation>tempo (predicts the opponents at every step) or sem-tempo
(the opponents' present cells become walls)</translation>
    </message>
    <message>
        <source>entre nós de mesmo F: programa (a ordem do programa) ou
livro (menor H, depois o que entrou primeiro)</source>
        <translation>among nodes of equal F: programa (the program's order) or
livro (lowest H, then the one that came in first)</translation>
    </message>
    <message>
        <source>em vez do relato, verifica a heurística em cada busca da
partida: diz onde ela passa dos passos que faltam e onde
cai mais que o passo; sai com 1 quando acha algum</source>
        <translation>instead of the report, checks the heuristic on every
search of the match: says where it exceeds the steps
left and where it drops by more than a step; exits
with 1 when it finds any</translation>
    </message>
    <message>
        <source>com --partidas: joga cada arquivo com tempo × manhattan,
chebyshev e zero e com sem-tempo × manhattan, nas mesmas
sementes, e compara numa tabela</source>
        <translation>with --partidas: plays every file with tempo × manhattan,
chebyshev and zero and with sem-tempo × manhattan, on the
same seeds, and compares them in one table</translation>
    </message>
    <message>
        <source>escreve em JSON um exercício de N questões sobre a próxima
escolha, sorteadas pela semente entre as buscas da partida</source>
        <translation>writes as JSON an exercise of N questions on the next
pick, drawn by the seed among the match's searches</translation>
    </message>
    <message>
        <source>EXERCICIO</source>
        <translation>EXERCISE</translation>
    </message>
    <message>
        <source>corrige de novo, pelo exercício, os arquivos de resultado
dados: uma tabela da turma e, com --csv, uma planilha</source>
        <translation>grades again, against the exercise, the result files
given: a table of the class and, with --csv, a spreadsheet</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>um inteiro de %1</source>
        <translation>an integer from %1</translation>
    </message>
    <message>
        <source>um texto</source>
        <translation>a text</translation>
    </message>
    <message>
        <source>esperado %1</source>
        <translation>expected %1</translation>
    </message>
    <message>
        <source>A bola voou 1000 passos sem chegar à coluna do gol: a partida termina aqui.</source>
        <translation>The ball flew 1000 steps without reaching the goal column: the match ends here.</translation>
    </message>
</context>
<context>
    <name>tardomil/inspecao</name>
    <message>
        <source>Tempo com Manhattan</source>
        <translation>Time with Manhattan</translation>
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
    <message>
        <source>%1 com %2</source>
        <translation>%1 with %2</translation>
    </message>
    <message>
        <source>Atenção: em %1, %2 das buscas pararam no limite de %3 escolhas: essa linha mede o limite, não o planejador (um --limite-busca maior mostra se há rota a achar).</source>
        <translation>Warning: in %1, %2 of the searches stopped at the bound of %3 picks: that row measures the bound, not the planner (a larger --limite-busca shows whether there is a route to find).</translation>
    </message>
    <message>
        <source>heurística</source>
        <translation>heuristic</translation>
    </message>
    <message>
        <source>partidas</source>
        <translation>matches</translation>
    </message>
    <message>
        <source>gols</source>
        <translation>goals</translation>
    </message>
    <message>
        <source>IC 95%</source>
        <translation>95% CI</translation>
    </message>
    <message>
        <source>ciclos</source>
        <translation>cycles</translation>
    </message>
    <message>
        <source>escolhas</source>
        <translation>picks</translation>
    </message>
    <message>
        <source>p95</source>
        <translation>p95</translation>
    </message>
    <message>
        <source>passos/rota</source>
        <translation>steps/route</translation>
    </message>
    <message>
        <source>colisões</source>
        <translation>collisions</translation>
    </message>
    <message>
        <source>no limite</source>
        <translation>at bound</translation>
    </message>
    <message>
        <source>Comparação de planejadores (mesmas sementes; por partida: ciclos e colisões; por busca: escolhas e no limite; passos por rota achada)</source>
        <translation>Comparison of planners (same seeds; per match: cycles and collisions; per search: picks and at bound; steps per route found)</translation>
    </message>
    <message>
        <source>chegada</source>
        <translation>arrival</translation>
    </message>
    <message>
        <source>cruzamento</source>
        <translation>crossing</translation>
    </message>
    <message>
        <source>campo</source>
        <translation>field</translation>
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
        <source>adversário</source>
        <translation>opponent</translation>
    </message>
    <message>
        <source>goleiro</source>
        <translation>goalkeeper</translation>
    </message>
    <message>
        <source>gol</source>
        <translation>goal</translation>
    </message>
    <message>
        <source>rota planejada</source>
        <translation>planned route</translation>
    </message>
    <message>
        <source>rastro do robô</source>
        <translation>robot's trail</translation>
    </message>
    <message>
        <source>rastro de adversário</source>
        <translation>opponent's trail</translation>
    </message>
    <message>
        <source>rastro da bola</source>
        <translation>ball's trail</translation>
    </message>
    <message>
        <source>rastro do goleiro</source>
        <translation>goalkeeper's trail</translation>
    </message>
    <message>
        <source>Legenda:</source>
        <translation>Legend:</translation>
    </message>
    <message>
        <source>campo atualizado.</source>
        <translation>field updated.</translation>
    </message>
    <message>
        <source>texto de configuração vazio, nada a fazer.</source>
        <translation>empty configuration text, nothing to do.</translation>
    </message>
    <message>
        <source>invalida</source>
        <translation>invalid</translation>
    </message>
    <message>
        <source>configuração inválida, sem posição de chute.</source>
        <translation>invalid configuration, no kick position.</translation>
    </message>
    <message>
        <source>gol!</source>
        <translation>goal!</translation>
    </message>
    <message>
        <source>defesa</source>
        <translation>save</translation>
    </message>
    <message>
        <source>o goleiro defendeu.</source>
        <translation>the goalkeeper saved.</translation>
    </message>
    <message>
        <source>tempo esgotado.</source>
        <translation>time up.</translation>
    </message>
    <message>
        <source>parada</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>partida interrompida (Fim de Jogo).</source>
        <translation>match stopped (End Game).</translation>
    </message>
    <message>
        <source>erro</source>
        <translation>error</translation>
    </message>
    <message>
        <source>uma caixa de erro encerrou o comando.</source>
        <translation>an error box ended the command.</translation>
    </message>
    <message>
        <source>Campo do Tardomil</source>
        <translation>Tardomil's field</translation>
    </message>
    <message>
        <source>Inspetor da Busca: a cena carregada</source>
        <translation>Search Inspector: the scene loaded</translation>
    </message>
    <message>
        <source>Inspetor da Busca: ciclo %1, escolhas por célula</source>
        <translation>Search Inspector: cycle %1, picks per cell</translation>
    </message>
    <message>
        <source>Inspetor da Busca: ciclo %1, escolha %2, t = %3</source>
        <translation>Search Inspector: cycle %1, pick %2, t = %3</translation>
    </message>
    <message>
        <source>Comparar planejadores</source>
        <translation>Compare planners</translation>
    </message>
    <message>
        <source>arquivo</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Bola em %1, parada.</source>
        <translation>Ball at %1, still.</translation>
    </message>
    <message>
        <source>Bola em %1, em voo a %2 por passo.</source>
        <translation>Ball at %1, flying at %2 per step.</translation>
    </message>
    <message>
        <source>Nenhum adversário.</source>
        <translation>No opponent.</translation>
    </message>
    <message>
        <source>%1 indo %2</source>
        <translation>%1 with velocity %2</translation>
    </message>
    <message>
        <source>Adversário: %1.</source>
        <translation>Opponent: %1.</translation>
    </message>
    <message>
        <source>Adversários: %1.</source>
        <translation>Opponents: %1.</translation>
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
        <source>Atualização do campo</source>
        <translation>Field update</translation>
    </message>
    <message>
        <source>Partida com o relógio começando em %1 ms (repita com --semente %1)</source>
        <translation>Match with the clock starting at %1 ms (repeat it with --semente %1)</translation>
    </message>
    <message>
        <source>Planejador: %1.</source>
        <translation>Planner: %1.</translation>
    </message>
    <message>
        <source>Erro: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Cena inicial</source>
        <translation>Initial scene</translation>
    </message>
    <message>
        <source>=== Ciclo %1 ===</source>
        <translation>=== Cycle %1 ===</translation>
    </message>
    <message>
        <source>Robô em %1; a última busca não achou rota (%2 nós escolhidos).</source>
        <translation>Robot at %1; the last search found no route (nodes picked: %2).</translation>
    </message>
    <message>
        <source>Robô em %1; última rota planejada: %2 (%3 nós escolhidos).</source>
        <translation>Robot at %1; last route planned: %2 (nodes picked: %3).</translation>
    </message>
    <message>
        <source>Colisão (%1): o robô em %2 trocou de célula com o adversário %3.</source>
        <translation>Collision (%1): the robot at %2 swapped cells with opponent %3.</translation>
    </message>
    <message>
        <source>Colisão (%1): o robô em %2 com o adversário %3.</source>
        <translation>Collision (%1): the robot at %2 with opponent %3.</translation>
    </message>
    <message>
        <source>Goleiro em %1.</source>
        <translation>Goalkeeper at %1.</translation>
    </message>
    <message>
        <source>Sem goleiro.</source>
        <translation>No goalkeeper.</translation>
    </message>
    <message>
        <source>Campo final</source>
        <translation>Final field</translation>
    </message>
    <message>
        <source>Resultado: %1</source>
        <translation>Result: %1</translation>
    </message>
    <message>
        <source>Colisões com adversários: %1.</source>
        <translation>Collisions with opponents: %1.</translation>
    </message>
    <message>
        <source>gol IC 95%</source>
        <translation>goal 95% CI</translation>
    </message>
    <message>
        <source>média</source>
        <translation>mean</translation>
    </message>
    <message>
        <source>mediana</source>
        <translation>median</translation>
    </message>
    <message>
        <source>máx</source>
        <translation>max</translation>
    </message>
    <message>
        <source>buscas</source>
        <translation>searches</translation>
    </message>
    <message>
        <source>por partida</source>
        <translation>per match</translation>
    </message>
    <message>
        <source>segundos</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>partidas/s</source>
        <translation>matches/s</translation>
    </message>
    <message>
        <source>por arquivo</source>
        <translation>per file</translation>
    </message>
    <message>
        <source>por arquivo e por combinação de %1 (%2)</source>
        <translation>per file and per combination of %1 (%2)</translation>
    </message>
    <message>
        <source>e</source>
        <translation>and</translation>
    </message>
    <message>
        <source>%1 combinação</source>
        <translation>%1 combination</translation>
    </message>
    <message>
        <source>%1 combinações</source>
        <translation>%1 combinations</translation>
    </message>
    <message>
        <source>%1 %2 em %3; a partida k (de 0) usa a semente %4+k: repita-a sozinha com --semente.</source>
        <translation>%1 %2 on %3; match k (from 0) uses the seed %4+k: repeat it alone with --semente.</translation>
    </message>
    <message>
        <source>%1 partida</source>
        <translation>%1 match</translation>
    </message>
    <message>
        <source>%1 partidas</source>
        <translation>%1 matches</translation>
    </message>
    <message>
        <source>%1 tarefa</source>
        <translation>%1 thread</translation>
    </message>
    <message>
        <source>%1 tarefas</source>
        <translation>%1 threads</translation>
    </message>
    <message>
        <source>Desfechos</source>
        <translation>Outcomes</translation>
    </message>
    <message>
        <source>Ciclos por partida</source>
        <translation>Cycles per match</translation>
    </message>
    <message>
        <source>Escolhas por busca</source>
        <translation>Picks per search</translation>
    </message>
    <message>
        <source>Planejador e colisões</source>
        <translation>Planner and collisions</translation>
    </message>
    <message>
        <source>Tempo de relógio</source>
        <translation>Wall time</translation>
    </message>
    <message>
        <source>Verificação da heurística em cada busca da partida (relógio começando em %1 ms; planejador %2).</source>
        <translation>Check of the heuristic on every search of the match (clock starting at %1 ms; planner %2).</translation>
    </message>
    <message>
        <source>Busca %1 (ciclo %2, voo):</source>
        <translation>Search %1 (cycle %2, flight):</translation>
    </message>
    <message>
        <source>Busca %1 (ciclo %2):</source>
        <translation>Search %1 (cycle %2):</translation>
    </message>
    <message>
        <source>A partida não fez nenhuma busca.</source>
        <translation>The match made no search.</translation>
    </message>
    <message>
        <source>Achados na única busca da partida.</source>
        <translation>Findings in the match's only search.</translation>
    </message>
    <message>
        <source>Sem achados na única busca da partida.</source>
        <translation>No findings in the match's only search.</translation>
    </message>
    <message>
        <source>Achados em %1 das %2 buscas da partida.</source>
        <translation>Findings in %1 of the match's %2 searches.</translation>
    </message>
    <message>
        <source>Sem achados nas %1 buscas da partida.</source>
        <translation>No findings in the match's %1 searches.</translation>
    </message>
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
    <message>
        <source>Opções da partida (o padrão é o da janela):</source>
        <translation>Options of the match (the default is the window's):</translation>
    </message>
    <message>
        <source>Opções da execução:</source>
        <translation>Options of the run:</translation>
    </message>
    <message>
        <source>Muitas partidas (não combina com %1):</source>
        <translation>Many matches (does not combine with %1):</translation>
    </message>
    <message>
        <source>nem</source>
        <translation>or</translation>
    </message>
    <message>
        <source>Planejador (o padrão é o do programa, %1 com %2):</source>
        <translation>Planner (the default is the program's, %1 with %2):</translation>
    </message>
    <message>
        <source>Exercícios:</source>
        <translation>Exercises:</translation>
    </message>
    <message>
        <source>Uso: tardomil-sim [OPÇÕES] ARQUIVO
     tardomil-sim --partidas N [OPÇÕES] ARQUIVO...
     tardomil-sim --exercicio N [OPÇÕES] ARQUIVO
     tardomil-sim --corrigir EXERCICIO [--csv ARQUIVO] RESULTADO...
Joga uma partida do Tardomil sem janela, a partir de um arquivo de cenário
(- lê da entrada padrão), e relata o que a janela mostraria. Com --partidas,
joga N partidas de cada arquivo e resume os resultados. Com --exercicio, escreve
um exercício sobre as buscas da partida; com --corrigir, corrige os resultados.
</source>
        <translation>Usage: tardomil-sim [OPTIONS] FILE
       tardomil-sim --partidas N [OPTIONS] FILE...
       tardomil-sim --exercicio N [OPTIONS] FILE
       tardomil-sim --corrigir EXERCISE [--csv FILE] RESULT...
Plays a match of Tardomil without a window, from a scenario file (- reads
standard input), and reports what the window would show. With --partidas, it
plays N matches of each file and sums up the results. With --exercicio, it writes
an exercise on the match's searches; with --corrigir, it grades the results.
</translation>
    </message>
    <message>
        <source>Saída: 0 quando o cenário rodou (qualquer que seja o resultado), 2 para erros de uso
e quando um arquivo não pôde ser lido (ou, com --partidas, estava vazio; com
--exercicio e --corrigir, era um exercício ou resultado malformado ou alterado) ou
criado, 1 quando uma saída (a padrão, o traço, o CSV) não pôde ser gravada ou, com
--repetir, quando a partida repetida difere do traço; 130 ou 143 quando SIGINT ou
SIGTERM interrompeu a gravação de um arquivo, que então fica como estava.
</source>
        <translation>Exit status: 0 when the scenario ran (whatever its outcome), 2 for errors of use
and when a file could not be read (or, with --partidas, was empty; with
--exercicio and --corrigir, was a malformed or altered exercise or result) or
created, 1 when an output (standard output, the trace, the CSV) could not be
written or, with --repetir, when the match played again differs from the trace;
130 or 143 when SIGINT or SIGTERM interrupted the writing of a file, which is
then left as it was.
</translation>
    </message>
    <message>
        <source>faltam %1</source>
        <translation>%1 left</translation>
    </message>
    <message>
        <source>%1 partidas/s</source>
        <translation>%1 matches/s</translation>
    </message>
    <message>
        <source>não foi possível ler o arquivo '%1'</source>
        <translation>could not read the file '%1'</translation>
    </message>
    <message>
        <source>o arquivo '%1' está vazio: não há partida a jogar</source>
        <translation>the file '%1' is empty: there is no match to play</translation>
    </message>
    <message>
        <source>interrompido por %1 depois de %2 partida</source>
        <translation>interrupted by %1 after %2 match</translation>
    </message>
    <message>
        <source>interrompido por %1 depois de %2 partidas</source>
        <translation>interrupted by %1 after %2 matches</translation>
    </message>
    <message>
        <source>; '%1' ficou como estava</source>
        <translation>; '%1' was left as it was</translation>
    </message>
    <message>
        <source>o CSV</source>
        <translation>the CSV</translation>
    </message>
    <message>
        <source>as buscas</source>
        <translation>the searches</translation>
    </message>
    <message>
        <source>não foi possível fazer o exercício de '%1': %2</source>
        <translation>could not make the exercise of '%1': %2</translation>
    </message>
    <message>
        <source>não foi possível ler o exercício '%1'</source>
        <translation>could not read the exercise '%1'</translation>
    </message>
    <message>
        <source>exercício '%1': %2</source>
        <translation>exercise '%1': %2</translation>
    </message>
    <message>
        <source>não foi possível lê-lo</source>
        <translation>it could not be read</translation>
    </message>
    <message>
        <source>resultado '%1' recusado: %2</source>
        <translation>result '%1' refused: %2</translation>
    </message>
    <message>
        <source>valor inválido para --imagem: '%1' (esperado CICLO:ARQUIVO.svg, com CICLO um inteiro de 0 a %2)</source>
        <translation>invalid value for --imagem: '%1' (expected CYCLE:FILE.svg, CYCLE an integer from 0 to %2)</translation>
    </message>
    <message>
        <source>--imagem grava SVG: o nome do arquivo deve terminar em .svg ('%1')</source>
        <translation>--imagem writes SVG: the file's name must end in .svg ('%1')</translation>
    </message>
    <message>
        <source>duas saídas iriam para '%1'; escolha outro nome</source>
        <translation>two outputs would go to '%1'; pick another name</translation>
    </message>
    <message>
        <source>a imagem</source>
        <translation>the picture</translation>
    </message>
    <message>
        <source>nem a cena foi carregada</source>
        <translation>not even the scene was loaded</translation>
    </message>
    <message>
        <source>o último foi o ciclo %1</source>
        <translation>the last was cycle %1</translation>
    </message>
    <message>
        <source>a atualização do campo não chegou ao ciclo %1 (%2); '%3' não foi gravado</source>
        <translation>the field update did not reach cycle %1 (%2); '%3' was not written</translation>
    </message>
    <message>
        <source>a partida não chegou ao ciclo %1 (%2); '%3' não foi gravado</source>
        <translation>the match did not reach cycle %1 (%2); '%3' was not written</translation>
    </message>
    <message>
        <source>Use tardomil-sim --ajuda para ver as opções.</source>
        <translation>Use tardomil-sim --ajuda to see the options.</translation>
    </message>
    <message>
        <source>o traço</source>
        <translation>the trace</translation>
    </message>
    <message>
        <source>interrompido por %1 antes do fim da partida; %2 ficou como estava</source>
        <translation>interrupted by %1 before the end of the match; %2 was left as it was</translation>
    </message>
    <message>
        <source>interrompido por %1 antes do fim da partida; %2 ficaram como estavam</source>
        <translation>interrupted by %1 before the end of the match; %2 were left as they were</translation>
    </message>
    <message>
        <source>não foi possível escrever na saída padrão</source>
        <translation>could not write to standard output</translation>
    </message>
    <message>
        <source>--repetir não combina com outras opções nem com um arquivo de cenário: o traço traz os seus</source>
        <translation>--repetir does not combine with other options or a scenario file: the trace holds its own</translation>
    </message>
    <message>
        <source>--corrigir não combina com %1: o exercício já traz a cena e as opções da partida</source>
        <translation>--corrigir does not combine with %1: the exercise already holds the scene and the match's options</translation>
    </message>
    <message>
        <source>--partidas não combina com %1, que é de uma partida só (repita a partida k sozinha com --semente S+k)</source>
        <translation>--partidas does not combine with %1, which is for a single match (repeat match k alone with --semente S+k)</translation>
    </message>
    <message>
        <source>falta o arquivo de resultado: --corrigir EXERCICIO RESULTADO...</source>
        <translation>the result file is missing: --corrigir EXERCISE RESULT...</translation>
    </message>
    <message>
        <source>falta o arquivo do cenário (use - para ler da entrada padrão)</source>
        <translation>the scenario file is missing (use - to read standard input)</translation>
    </message>
    <message>
        <source>mais de um arquivo de cenário: '%1' e '%2' (vários arquivos só com --partidas)</source>
        <translation>more than one scenario file: '%1' and '%2' (several files only with --partidas)</translation>
    </message>
    <message>
        <source>%1 só vale com %2</source>
        <translation>%1 is valid only with %2</translation>
    </message>
    <message>
        <source>--comparar já joga todas as combinações; não combina com --heuristica, --planejador nem --desempate</source>
        <translation>--comparar already plays every combination; it does not combine with --heuristica, --planejador or --desempate</translation>
    </message>
    <message>
        <source>--eventos e --traco - escreveriam ambos na saída padrão</source>
        <translation>--eventos and --traco - would both write to standard output</translation>
    </message>
    <message>
        <source>--verificar-heuristica e --eventos escreveriam ambos na saída padrão</source>
        <translation>--verificar-heuristica and --eventos would both write to standard output</translation>
    </message>
    <message>
        <source>--verificar-heuristica não combina com --traco: jogue a partida uma vez com cada uma</source>
        <translation>--verificar-heuristica does not combine with --traco: play the match once with each</translation>
    </message>
    <message>
        <source>--csv e --por-busca escreveriam ambos em '%1'</source>
        <translation>--csv and --por-busca would both write to '%1'</translation>
    </message>
    <message>
        <source>--exercicio não combina com %1, que um exercício não leva</source>
        <translation>--exercicio does not combine with %1, which an exercise does not take</translation>
    </message>
    <message>
        <source>valor inválido para %1: '%2' (%3)</source>
        <translation>invalid value for %1: '%2' (%3)</translation>
    </message>
    <message>
        <source>opção desconhecida: '%1'</source>
        <translation>unknown option: '%1'</translation>
    </message>
    <message>
        <source>a opção %1 precisa de um valor</source>
        <translation>the option %1 needs a value</translation>
    </message>
    <message>
        <source>nada</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>na busca %1 (ciclo %2, voo)</source>
        <translation>in search %1 (cycle %2, flight)</translation>
    </message>
    <message>
        <source>na busca %1 (ciclo %2)</source>
        <translation>in search %1 (cycle %2)</translation>
    </message>
    <message>
        <source>na busca %1</source>
        <translation>in search %1</translation>
    </message>
    <message>
        <source>, em %1</source>
        <translation>, at %1</translation>
    </message>
    <message>
        <source>no fim</source>
        <translation>at the end</translation>
    </message>
    <message>
        <source>na cena</source>
        <translation>in the scene</translation>
    </message>
    <message>
        <source>nas colisões</source>
        <translation>in the collisions</translation>
    </message>
    <message>
        <source>em %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>'%1' não é um traço do tardomil-sim que diga de onde veio a partida (o texto da cena, as opções e a semente): grave-o com --traco</source>
        <translation>'%1' is not a trace of tardomil-sim that says where its match came from (the scene's text, the options and the seed): write it with --traco</translation>
    </message>
    <message>
        <source>o traço traz a opção %1, que não decide uma partida</source>
        <translation>the trace holds the option %1, which does not decide a match</translation>
    </message>
    <message>
        <source>as opções do traço não valem: %1</source>
        <translation>the trace's options are not valid: %1</translation>
    </message>
    <message>
        <source>as opções ou a semente do traço não se leem: %1</source>
        <translation>the trace's options or seed cannot be read: %1</translation>
    </message>
    <message>
        <source>as opções do traço não jogam uma partida</source>
        <translation>the trace's options do not play a match</translation>
    </message>
    <message>
        <source>o texto da cena do traço não se lê: uma lista de linhas</source>
        <translation>the trace's scene text cannot be read: a list of lines</translation>
    </message>
    <message>
        <source>O traço foi gravado pela versão %1; esta é a %2.</source>
        <translation>The trace was written by version %1; this is %2.</translation>
    </message>
    <message>
        <source>a busca</source>
        <translation>the search</translation>
    </message>
    <message>
        <source>A repetição difere do traço %1: %2 no traço, %3 na repetição.</source>
        <translation>The replay differs from the trace %1: %2 in the trace, %3 in the replay.</translation>
    </message>
    <message>
        <source>A repetição deu os mesmos eventos: %1 buscas, fim %2, eventos com SHA-256 %3.</source>
        <translation>The replay gave the same events: %1 searches, end %2, events with SHA-256 %3.</translation>
    </message>
    <message>
        <source>%1 iria para '%2', que é um dos cenários; escolha outro nome</source>
        <translation>%1 would go to '%2', which is one of the scenarios; pick another name</translation>
    </message>
    <message>
        <source>não foi possível criar o arquivo '%1'</source>
        <translation>could not create the file '%1'</translation>
    </message>
    <message>
        <source>não foi possível gravar %1 em '%2'</source>
        <translation>could not write %1 to '%2'</translation>
    </message>
    <message>
        <source>--varrer: falta o '=' em '%1' (use NOME=V1,V2,...)</source>
        <translation>--varrer: the '=' is missing in '%1' (use NAME=V1,V2,...)</translation>
    </message>
    <message>
        <source>--varrer: '%1' não é uma opção que se varre (varrem-se %2)</source>
        <translation>--varrer: '%1' is not an option that can be swept (those are %2)</translation>
    </message>
    <message>
        <source>--varrer %1: valor inválido '%2' (%3)</source>
        <translation>--varrer %1: invalid value '%2' (%3)</translation>
    </message>
    <message>
        <source>--varrer %1 aparece duas vezes</source>
        <translation>--varrer %1 is given twice</translation>
    </message>
    <message>
        <source>%1 e --varrer %2 dão a mesma opção; use uma só</source>
        <translation>%1 and --varrer %2 give the same option; use only one</translation>
    </message>
    <message>
        <source>--comparar já joga todos os planejadores; não combina com --varrer %1</source>
        <translation>--comparar already plays every planner; it does not combine with --varrer %1</translation>
    </message>
    <message>
        <source>--varrer: mais de %1 combinações de valores</source>
        <translation>--varrer: more than %1 combinations of values</translation>
    </message>
</context>
<context>
    <name>tardomil/pagina</name>
    <message>
        <source>Tardomil Usando A*</source>
        <translation>Tardomil Using A*</translation>
    </message>
    <message>
        <source>Carregando…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Campo de jogo; com o teclado, as setas movem o cursor e Enter pega e solta</source>
        <translation>Playing field; with the keyboard, the arrows move the cursor and Enter takes and drops</translation>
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
        <source>Próximo passo</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>Inspetor da Busca</source>
        <translation>Search Inspector</translation>
    </message>
    <message>
        <source>Apresentação</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>Edição com o ponteiro</source>
        <translation>Editing with the pointer</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Velocidade do adversário</source>
        <translation>Opponent's velocity</translation>
    </message>
    <message>
        <source>Adicionar adversário</source>
        <translation>Add opponent</translation>
    </message>
    <message>
        <source>Pôr goleiro</source>
        <translation>Place goalkeeper</translation>
    </message>
    <message>
        <source>Tamanho do gol</source>
        <translation>Goal size</translation>
    </message>
    <message>
        <source>Remover adversário ou goleiro</source>
        <translation>Remove opponent or goalkeeper</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Refazer</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Baixar imagem</source>
        <translation>Download picture</translation>
    </message>
    <message>
        <source>Formato da imagem do campo</source>
        <translation>Format of the field's picture</translation>
    </message>
    <message>
        <source>Gravar partida em vídeo</source>
        <translation>Record match as video</translation>
    </message>
    <message>
        <source>Configuração Inicial do Jogo</source>
        <translation>Initial Game Configuration</translation>
    </message>
    <message>
        <source>Exemplos</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>(escolha um exemplo)</source>
        <translation>(choose an example)</translation>
    </message>
    <message>
        <source>Abrir exemplo</source>
        <translation>Open example</translation>
    </message>
    <message>
        <source>Texto da configuração</source>
        <translation>Configuration text</translation>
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
        <source>Copiar link</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <source>Link da cena</source>
        <translation>Scene's link</translation>
    </message>
    <message>
        <source>Sintaxe da Configuração</source>
        <translation>Configuration Syntax</translation>
    </message>
    <message>
        <source>(Número de Adversários)
(Robo.X) (Robo.Y)
(Bola.X) (Bola.Y)
(Goleiro.X) (Goleiro.Y)
(Gol.X) (Gol.Y) (Gol.size)
(Adv1.X) (Adv1.Y) (Adv1.Dx) (Adv1.Dy)
..
..
..
(AdvN.X) (AdvN.Y) (AdvN.Dx) 
(AdvN.Dy)</source>
        <translation>(Number of Opponents)
(Robot.X) (Robot.Y)
(Ball.X) (Ball.Y)
(Goalkeeper.X) (Goalkeeper.Y)
(Goal.X) (Goal.Y) (Goal.size)
(Opp1.X) (Opp1.Y) (Opp1.Dx) (Opp1.Dy)
..
..
..
(OppN.X) (OppN.Y) (OppN.Dx) 
(OppN.Dy)</translation>
    </message>
    <message>
        <source>O lembrete quebra o último adversário em duas linhas; na configuração, os quatro valores de cada adversário vão numa linha só.</source>
        <translation>The reminder breaks the last opponent over two lines; in the configuration, each opponent's four values go on one line.</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Options</translation>
    </message>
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
        <source>Rastros</source>
        <translation>Trails</translation>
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
        <source>Deixar Rastros da Bola</source>
        <translation>Leave Ball Trails</translation>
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
        <source>Velocidade de execução</source>
        <translation>Execution speed</translation>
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
        <translation>Replan After Kick</translation>
    </message>
    <message>
        <source>Velocidade da Bola</source>
        <translation>Ball Speed</translation>
    </message>
    <message>
        <source>Velocidade da bola</source>
        <translation>Ball speed</translation>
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
        <source>Área do Goleiro (espaços)</source>
        <translation>Goalkeeper Area (cells)</translation>
    </message>
    <message>
        <source>Timeout (iterações)</source>
        <translation>Timeout (iterations)</translation>
    </message>
    <message>
        <source>Buscas da partida</source>
        <translation>The match's searches</translation>
    </message>
    <message>
        <source>↑ ↓ escolhem a busca</source>
        <translation>↑ ↓ choose the search</translation>
    </message>
    <message>
        <source>Ciclo</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>Nós escolhidos</source>
        <translation>Nodes picked</translation>
    </message>
    <message>
        <source>Desfecho</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>Lista aberta no fim</source>
        <translation>Open list at the end</translation>
    </message>
    <message>
        <source>Nós escolhidos por busca; clique na coluna de uma barra para escolher a busca</source>
        <translation>Nodes picked per search; click a bar's column to choose the search</translation>
    </message>
    <message>
        <source>Calor: escolhas em cada célula (qualquer t)</source>
        <translation>Heat: picks on each cell (any t)</translation>
    </message>
    <message>
        <source>Sem esta opção, a rota só aparece na última escolha.</source>
        <translation>Without this option, the route shows only at the last pick.</translation>
    </message>
    <message>
        <source>Mostrar rota final</source>
        <translation>Show final route</translation>
    </message>
    <message>
        <source>Zoom do campo</source>
        <translation>Field zoom</translation>
    </message>
    <message>
        <source>Aproximar</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Afastar</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>O campo inteiro</source>
        <translation>The whole field</translation>
    </message>
    <message>
        <source>Ajustar</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>A busca escolhida numa camada de tempo. Setas, Home, End e espaço: o reprodutor; Shift e as setas: a célula descrita abaixo; roda do mouse ou pinça: zoom; arrastar: mover</source>
        <translation>The chosen search at one time layer. Arrows, Home, End and space: the player; Shift and the arrows: the cell described below; mouse wheel or pinch: zoom; drag: pan</translation>
    </message>
    <message>
        <source>Camada de tempo t</source>
        <translation>Time layer t</translation>
    </message>
    <message>
        <source>Camada de tempo t: adversários previstos em t e nós com G = t (↑ ↓)</source>
        <translation>Time layer t: opponents predicted at t and nodes with G = t (↑ ↓)</translation>
    </message>
    <message>
        <source>A camada t fica onde você a pôs enquanto as escolhas mudam.</source>
        <translation>Layer t stays where you put it while the picks change.</translation>
    </message>
    <message>
        <source>Fixar camada</source>
        <translation>Fix layer</translation>
    </message>
    <message>
        <source>Escolhas da busca, uma a uma (contadas a partir de 0)</source>
        <translation>The search's picks, one by one (counted from 0)</translation>
    </message>
    <message>
        <source>Reprodutor</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>« Primeira</source>
        <translation>« First</translation>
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
        <source>Próxima ›</source>
        <translation>Next ›</translation>
    </message>
    <message>
        <source>Última »</source>
        <translation>Last »</translation>
    </message>
    <message>
        <source>Escolha</source>
        <translation>Pick</translation>
    </message>
    <message>
        <source>Qualquer escolha da busca</source>
        <translation>Any pick of the search</translation>
    </message>
    <message>
        <source>A próxima escolha com um candidato recusado</source>
        <translation>The next pick with a refused candidate</translation>
    </message>
    <message>
        <source>Próxima recusa</source>
        <translation>Next refusal</translation>
    </message>
    <message>
        <source>A próxima escolha que chega a um t ainda não alcançado</source>
        <translation>The next pick that reaches a t not reached yet</translation>
    </message>
    <message>
        <source>Próxima camada</source>
        <translation>Next layer</translation>
    </message>
    <message>
        <source>A escolha que gerou o nó atual</source>
        <translation>The pick that generated the current node</translation>
    </message>
    <message>
        <source>Pai</source>
        <translation>Parent</translation>
    </message>
    <message>
        <source>A mesma cena buscada por cada planejador, lado a lado</source>
        <translation>The same scene searched by each planner, side by side</translation>
    </message>
    <message>
        <source>Comparar</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Velocidade:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Leva à escolha e à camada do próximo estado em que a heurística falha</source>
        <translation>Goes to the pick and the layer of the next state where the heuristic fails</translation>
    </message>
    <message>
        <source>Próximo achado</source>
        <translation>Next finding</translation>
    </message>
    <message>
        <source>Formato da imagem do inspetor</source>
        <translation>Format of the inspector's picture</translation>
    </message>
    <message>
        <source>Início da lista aberta antes da escolha</source>
        <translation>Head of the open list before the pick</translation>
    </message>
    <message>
        <source>Célula</source>
        <translation>Cell</translation>
    </message>
    <message>
        <source>Candidatos da escolha atual</source>
        <translation>Candidates of the current pick</translation>
    </message>
    <message>
        <source>Célula em t + 1</source>
        <translation>Cell at t + 1</translation>
    </message>
    <message>
        <source>O que aconteceu</source>
        <translation>What happened</translation>
    </message>
    <message>
        <source>Recusas da busca, por célula e motivo</source>
        <translation>The search's refusals, by cell and reason</translation>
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
        <source>Comparar planejadores</source>
        <translation>Compare planners</translation>
    </message>
    <message>
        <source>Formato da imagem da comparação</source>
        <translation>Format of the comparison's picture</translation>
    </message>
    <message>
        <source>Tardomil com algoritmo A*</source>
        <translation>Tardomil with the A* algorithm</translation>
    </message>
    <message>
        <source>Este programa resolve um caso particular do futebol de robôs com o algoritmo A*. Detalhes sobre o algoritmo, a robótica móvel e as simplificações feitas estão na</source>
        <translation>This program solves a particular case of robot soccer with the A* algorithm. Details on the algorithm, mobile robotics and the simplifications made are in the</translation>
    </message>
    <message>
        <source>documentação do programa</source>
        <translation>program's documentation</translation>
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
        <source>Esta edição roda no navegador o mesmo núcleo do programa, compilado para WebAssembly.</source>
        <translation>This edition runs the program's same core in the browser, compiled to WebAssembly.</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Mais %1 depois desta.</source>
        <translation>%1 more after this one.</translation>
    </message>
    <message>
        <source>Sair da apresentação</source>
        <translation>Leave presentation</translation>
    </message>
    <message>
        <source>Este navegador não grava vídeo do campo.</source>
        <translation>This browser cannot record a video of the field.</translation>
    </message>
    <message>
        <source>Gravando a partida…</source>
        <translation>Recording the match…</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Escolha uma busca para compará-la.</source>
        <translation>Choose a search to compare it.</translation>
    </message>
    <message>
        <source>%1: de 1 a %2</source>
        <translation>%1: from 1 to %2</translation>
    </message>
    <message>
        <source>O arquivo tem mais de 1 MB e não foi aberto: não é uma configuração do Tardomil.</source>
        <translation>The file is larger than 1 MB and was not opened: it is not a Tardomil configuration.</translation>
    </message>
    <message>
        <source>O núcleo do Tardomil não pôde ser carregado (sem conexão com o site?). Recarregue a página.</source>
        <translation>Tardomil's core could not be loaded (no connection to the site?). Reload the page.</translation>
    </message>
    <message>
        <source>A configuração tem um caractere que um arquivo de texto de 8 bits não comporta; o arquivo não foi gravado</source>
        <translation>The configuration has a character that an 8-bit text file cannot hold; the file was not written</translation>
    </message>
    <message>
        <source>A configuração está vazia. Para começar, escolha um exemplo e clique em “Abrir exemplo”, escreva a configuração como a sintaxe abaixo mostra ou abra um arquivo.</source>
        <translation>The configuration is empty. To begin, choose an example and click “Open example”, write the configuration as the syntax below shows, or open a file.</translation>
    </message>
    <message>
        <source>O campo não se edita durante a partida: espere o fim ou clique em “Fim de Jogo”.</source>
        <translation>The field cannot be edited during a match: wait for its end or click “End Game”.</translation>
    </message>
    <message>
        <source>Para editar no campo, a linha 1 precisa do número de adversários: escolha um exemplo ou escreva a configuração.</source>
        <translation>To edit on the field, line 1 needs the number of opponents: choose an example or write the configuration.</translation>
    </message>
    <message>
        <source>O goleiro não pode ficar em (0, 0): na linha 4, “0 0” quer dizer que não há goleiro.</source>
        <translation>The goalkeeper cannot stand at (0, 0): on line 4, “0 0” means there is no goalkeeper.</translation>
    </message>
    <message>
        <source>O núcleo do Tardomil parou (a memória da página pode ter se esgotado) e foi reiniciado com a última cena e as mesmas opções.</source>
        <translation>Tardomil's core stopped (the page's memory may have run out) and was started again with the last scene and the same options.</translation>
    </message>
    <message>
        <source>O exemplo “%1” não pôde ser carregado (o site não respondeu); a cena anterior continua.</source>
        <translation>The example “%1” could not be loaded (the site did not answer); the previous scene stays.</translation>
    </message>
</context>
<context>
    <name>tardomil/pagina-exercicios</name>
    <message>
        <source>Escreva um número, com vírgula ou ponto: por exemplo 7 ou 2,5.</source>
        <translation>Type a number, with a point or a comma: for example 7 or 2.5.</translation>
    </message>
    <message>
        <source>Exercícios</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>Um exercício sobre esta busca, a partir da escolha atual</source>
        <translation>An exercise on this search, from the current pick</translation>
    </message>
    <message>
        <source>Criar exercício</source>
        <translation>Create exercise</translation>
    </message>
    <message>
        <source>Abrir exercício</source>
        <translation>Open exercise</translation>
    </message>
    <message>
        <source>Baixar exercício (JSON)</source>
        <translation>Download exercise (JSON)</translation>
    </message>
    <message>
        <source>Copiar link do exercício</source>
        <translation>Copy exercise link</translation>
    </message>
    <message>
        <source>Link do exercício</source>
        <translation>Exercise link</translation>
    </message>
    <message>
        <source>Abra um arquivo de exercício ou um link de exercício, ou crie um exercício com “Criar exercício” no Inspetor da Busca.</source>
        <translation>Open an exercise file or an exercise link, or make an exercise with “Create exercise” in the search inspector.</translation>
    </message>
    <message>
        <source>Seu nome</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>Usar este nome</source>
        <translation>Use this name</translation>
    </message>
    <message>
        <source>Sua resposta</source>
        <translation>Your answer</translation>
    </message>
    <message>
        <source>Clique ou toque na célula do nó, na camada de tempo t dele, e depois em “Responder”. Com o teclado: as setas movem a célula escolhida, Page Up e Page Down mudam a camada e Enter responde.</source>
        <translation>Click or tap the node's cell, at its time layer t, and then “Answer”. With the keyboard: the arrows move the chosen cell, Page Up and Page Down change the layer and Enter answers.</translation>
    </message>
    <message>
        <source>Célula escolhida:</source>
        <translation>Chosen cell:</translation>
    </message>
    <message>
        <source>Responder</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Valor (com vírgula ou ponto)</source>
        <translation>Value (with a point or a comma)</translation>
    </message>
    <message>
        <source>O robô faz gol?</source>
        <translation>Does the robot score?</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ciclo do gol (contado a partir de 1)</source>
        <translation>Cycle of the goal (counted from 1)</translation>
    </message>
    <message>
        <source>Resposta guardada. Na prova, a correção vem no fim.</source>
        <translation>Answer kept. In a test, the grading comes at the end.</translation>
    </message>
    <message>
        <source>Próxima</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Fim do exercício</source>
        <translation>End of the exercise</translation>
    </message>
    <message>
        <source>Clique numa correção para ver o motivo no campo.</source>
        <translation>Click a grading to see its reason on the field.</translation>
    </message>
    <message>
        <source>Baixar resultado (JSON)</source>
        <translation>Download result (JSON)</translation>
    </message>
    <message>
        <source>Baixar linha da turma (CSV)</source>
        <translation>Download gradebook row (CSV)</translation>
    </message>
    <message>
        <source>Escreva o seu nome acima para baixar o resultado.</source>
        <translation>Write your name above to download the result.</translation>
    </message>
    <message>
        <source>Zoom do campo do exercício</source>
        <translation>Zoom of the exercise's field</translation>
    </message>
    <message>
        <source>O campo da questão. Clique ou toque numa célula para escolhê-la; setas: a célula escolhida; Page Up e Page Down: a camada de tempo; Enter: responder</source>
        <translation>The question's field. Click or tap a cell to choose it; arrows: the chosen cell; Page Up and Page Down: the time layer; Enter: answer</translation>
    </message>
    <message>
        <source>Camada de tempo t do exercício</source>
        <translation>Time layer t of the exercise</translation>
    </message>
    <message>
        <source>Camada de tempo t: adversários previstos em t e nós com G = t (Page Up, Page Down)</source>
        <translation>Time layer t: opponents predicted at t and nodes with G = t (Page Up, Page Down)</translation>
    </message>
    <message>
        <source>Marcas do campo</source>
        <translation>Marks on the field</translation>
    </message>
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
        <translation>Replan After Kick</translation>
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
        <source>Exercícios…</source>
        <translation>Exercises…</translation>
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
<context>
    <name>tardomil::TInspetorBusca</name>
    <message>
        <source>Criar exercício</source>
        <translation>Create exercise</translation>
    </message>
    <message>
        <source>Um exercício sobre esta busca, a partir desta escolha, na janela Exercícios</source>
        <translation>An exercise on this search, from this pick, in the Exercises window</translation>
    </message>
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
<context>
    <name>tardomil::TJanelaExercicios</name>
    <message>
        <source>Exercícios</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>Abrir exercício…</source>
        <translation>Open exercise…</translation>
    </message>
    <message>
        <source>Colar link…</source>
        <translation>Paste link…</translation>
    </message>
    <message>
        <source>Gravar exercício…</source>
        <translation>Save exercise…</translation>
    </message>
    <message>
        <source>Gravar exercício</source>
        <translation>Save exercise</translation>
    </message>
    <message>
        <source>Exercício (*.json)</source>
        <translation>Exercise (*.json)</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>o seu nome, para o resultado</source>
        <translation>your name, for the result</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Link:</translation>
    </message>
    <message>
        <source>?exercicio=… ou o endereço inteiro</source>
        <translation>?exercicio=… or the whole address</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Abra um exercício: um arquivo (&quot;Abrir exercício…&quot;), um link (&quot;Colar link…&quot;) ou o que &quot;Criar exercício&quot; fez no Inspetor da Busca.</source>
        <translation>Open an exercise: a file (&quot;Open exercise…&quot;), a link (&quot;Paste link…&quot;) or what &quot;Create exercise&quot; made in the search inspector.</translation>
    </message>
    <message>
        <source>Camada t = %1</source>
        <translation>Layer t = %1</translation>
    </message>
    <message>
        <source>A camada de tempo t que o campo mostra (Page Up, Page Down)</source>
        <translation>The time layer t the field shows (Page Up, Page Down)</translation>
    </message>
    <message>
        <source>Próxima</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Enter depois de responder; sem resposta, pula a questão</source>
        <translation>Enter after answering; without an answer, skips the question</translation>
    </message>
    <message>
        <source>Gravar resultado…</source>
        <translation>Save result…</translation>
    </message>
    <message>
        <source>A linha do resultado para a planilha da turma</source>
        <translation>The result's row for the class gradebook</translation>
    </message>
    <message>
        <source>Copiar linha CSV</source>
        <translation>Copy CSV row</translation>
    </message>
    <message>
        <source>O exercício %1 foi recusado: %2.</source>
        <translation>The exercise %1 was refused: %2.</translation>
    </message>
    <message>
        <source>Abrir exercício</source>
        <translation>Open exercise</translation>
    </message>
    <message>
        <source>As respostas dadas a este exercício ainda não foram gravadas. Abrir o outro exercício mesmo assim, e deixá-las?</source>
        <translation>The answers given to this exercise have not been saved yet. Open the other exercise anyway, and leave them?</translation>
    </message>
    <message>
        <source>Abrir o outro</source>
        <translation>Open the other</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 já existe. Gravar por cima dele?</source>
        <translation>%1 already exists. Save over it?</translation>
    </message>
    <message>
        <source>Gravar por cima</source>
        <translation>Save over it</translation>
    </message>
    <message>
        <source>Prova: as respostas são corrigidas só no fim.</source>
        <translation>Test: the answers are graded only at the end.</translation>
    </message>
    <message>
        <source>Prática: cada resposta é corrigida na hora.</source>
        <translation>Practice: each answer is graded at once.</translation>
    </message>
    <message>
        <source>Esse nome não pode ser usado: %1.</source>
        <translation>That name cannot be used: %1.</translation>
    </message>
    <message>
        <source>Resposta não aceita: %1.</source>
        <translation>Answer not taken: %1.</translation>
    </message>
    <message>
        <source>%1 de %2 respondidas; o placar e as correções saem no fim.</source>
        <translation>%1 of %2 answered; the score and the grading come at the end.</translation>
    </message>
    <message>
        <source>Gravar resultado</source>
        <translation>Save result</translation>
    </message>
    <message>
        <source>Resultado (*.json)</source>
        <translation>Result (*.json)</translation>
    </message>
    <message>
        <source>resultado de %1.json</source>
        <translation>result of %1.json</translation>
    </message>
    <message>
        <source>Escreva o seu nome antes de gravar o resultado.</source>
        <translation>Type your name before saving the result.</translation>
    </message>
    <message>
        <source>Numa prova, o resultado é gravado depois da última questão.</source>
        <translation>In a test, the result is saved after the last question.</translation>
    </message>
    <message>
        <source>O resultado não foi gravado: %1 é o arquivo do exercício. Escolha outro nome.</source>
        <translation>The result was not saved: %1 is the exercise's file. Choose another name.</translation>
    </message>
    <message>
        <source>O resultado não foi gravado (%1); as respostas continuam aqui para gravar em outro lugar.</source>
        <translation>The result was not saved (%1); the answers stay here to be saved somewhere else.</translation>
    </message>
    <message>
        <source>Resultado gravado em %1.</source>
        <translation>Result saved in %1.</translation>
    </message>
    <message>
        <source>O exercício não foi gravado (%1).</source>
        <translation>The exercise was not saved (%1).</translation>
    </message>
    <message>
        <source>Exercício gravado em %1.</source>
        <translation>Exercise saved in %1.</translation>
    </message>
</context>
<context>
    <name>tardomil::TPainelDaResposta</name>
    <message>
        <source>Clique no nó no campo, ou leve o quadro até ele com as setas e tecle Enter. Page Up e Page Down mudam a camada de tempo t.</source>
        <translation>Click the node on the field, or bring the frame to it with the arrow keys and press Enter. Page Up and Page Down change the time layer t.</translation>
    </message>
    <message>
        <source>Valor:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>Responder</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Sim, no ciclo</source>
        <translation>Yes, in cycle</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Escreva um número, como 7 ou 2,5.</source>
        <translation>Type a number, such as 7 or 2.5.</translation>
    </message>
    <message>
        <source>Escolha se o robô marca ou não.</source>
        <translation>Choose whether the robot scores or not.</translation>
    </message>
</context>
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
<!-- Qt: the exercises window -->
</TS>
