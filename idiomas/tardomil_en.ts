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
