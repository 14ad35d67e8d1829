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
<!-- Qt: the inspector, Comparar and their pictures -->
<!-- Qt: the exercises window -->
</TS>
