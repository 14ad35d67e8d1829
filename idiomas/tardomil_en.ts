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
</context>
<context>
    <name>tardomil/memoria</name>
</context>
<context>
    <name>tardomil/sim</name>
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
        <translation>Leave Robot's Trails</translation>
    </message>
    <message>
        <source>Deixar Rastros dos Adversários</source>
        <translation>Leave Opponents' Trails</translation>
    </message>
    <message>
        <source>Deixar Rastros da Bola</source>
        <translation>Leave Ball's Trails</translation>
    </message>
    <message>
        <source>Deixar Rastros do Goleiro</source>
        <translation>Leave Goalkeeper's Trails</translation>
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
        <translation>Opposing Team's Behaviour</translation>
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
        <translation>Replanning After the Kick</translation>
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
        <translation>Goalkeeper's Area (cells)</translation>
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
        <translation>Heat: picks in each cell (any t)</translation>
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
        <translation>The next pick that reaches a t not reached before</translation>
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
        <translation>Front of the open list before the pick</translation>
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
        <translation>The second version (July 2004), made by students, improved the interface to make use and teaching with the simulations easier.</translation>
    </message>
    <message>
        <source>Em termos de algoritmo, foi adicionada a possibilidade dos adversários terem movimento aleatório e, para isso, o algoritmo teve que ser modificado para permitir replanejamento da rota.</source>
        <translation>As for the algorithm, opponents with random motion were added and, for that, the algorithm had to be changed to allow replanning the route.</translation>
    </message>
    <message>
        <source>A terceira versão (julho de 2004), feita por outros estudantes, trouxe a mesma melhoria da interface.</source>
        <translation>The third version (July 2004), made by other students, brought the same improvement to the interface.</translation>
    </message>
    <message>
        <source>Em termos de algoritmo, foi adicionada as possibilidades dos adversários terem movimento defensivo (protetor) e agressivo (ataque). A bola foi criada como classe de objeto, permitindo a criação de um replanejamento pós-chute.</source>
        <translation>As for the algorithm, opponents with defensive (protector) and aggressive (attack) motion were added. The ball was made a class of object, which allowed replanning after the kick.</translation>
    </message>
    <message>
        <source>Ainda foi criado um goleiro com área de ação e um dispositivo de timeout ajustável para o fim de jogo.</source>
        <translation>A goalkeeper with an area of action and an adjustable timeout for the end of the game were also made.</translation>
    </message>
    <message>
        <source>As três versões foram feitas por estudantes do curso de Ciência da Computação da universidade, nas aulas de Inteligência Artificial e Robótica, com os professores das disciplinas.</source>
        <translation>The three versions were made by students of the university's Computer Science course, in the Artificial Intelligence and Robotics classes, with the courses' teachers.</translation>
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
</context>
<!-- The Qt windows' contexts, each group before its own line below. -->
<!-- Qt: the main window, its dialogs, the about and Planejamento windows -->
<!-- Qt: the inspector, Comparar and their pictures -->
<!-- Qt: the exercises window -->
</TS>
