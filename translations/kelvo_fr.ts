<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>THintText</name>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>the side to the right of %1</source>
        <translation>le côté droit de la case en %1</translation>
    </message>
    <message>
        <source>the side below %1</source>
        <translation>le côté inférieur de la case en %1</translation>
    </message>
    <message>
        <source>upwards</source>
        <translation>vers le haut</translation>
    </message>
    <message>
        <source>to the left</source>
        <translation>vers la gauche</translation>
    </message>
    <message>
        <source>to the right</source>
        <translation>vers la droite</translation>
    </message>
    <message>
        <source>downwards</source>
        <translation>vers le bas</translation>
    </message>
    <message>
        <source>from left to right</source>
        <translation>de gauche à droite</translation>
    </message>
    <message>
        <source>from top to bottom</source>
        <translation>de haut en bas</translation>
    </message>
    <message>
        <source>the board ends there</source>
        <translation>la grille s&apos;arrête là</translation>
    </message>
    <message>
        <source>%1 stays empty</source>
        <translation>%1 reste vide</translation>
    </message>
    <message>
        <source>%1 gets more than two lines</source>
        <translation>la case en %1 reçoit plus de deux traits</translation>
    </message>
    <message>
        <source>%1 is left with fewer than two sides for the loop</source>
        <translation>il reste à la case en %1 moins de deux côtés pour la boucle</translation>
    </message>
    <message>
        <source>the loop has to run straight through the black circle at %1</source>
        <translation>la boucle doit traverser tout droit le cercle noir en %1</translation>
    </message>
    <message>
        <source>the loop has to turn in the white circle at %1</source>
        <translation>la boucle doit tourner dans le cercle blanc en %1</translation>
    </message>
    <message>
        <source>the lines close a ring through %1 that leaves other cells out</source>
        <translation>les traits ferment par la case en %1 un anneau qui laisse d&apos;autres cases de côté</translation>
    </message>
    <message>
        <source>the rules contradict each other</source>
        <translation>les règles se contredisent</translation>
    </message>
    <message>
        <source>then at once %1</source>
        <translation>alors aussitôt : %1</translation>
    </message>
    <message>
        <source>one deduction follows, after which %1</source>
        <translation>une déduction suit, après quoi %1</translation>
    </message>
    <message numerus="yes">
        <source>%n deductions follow, after which %1</source>
        <translation>
            <numerusform>%n déduction suit, après quoi %1</numerusform>
            <numerusform>%n déductions suivent, après quoi %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Trying the other value leads to a contradiction: if %1 stayed empty, %2; so it carries the loop.</source>
        <translation>L&apos;autre valeur mène à une contradiction : si %1 restait vide, %2 ; il porte donc la boucle.</translation>
    </message>
    <message>
        <source>Trying the other value leads to a contradiction: if %1 held a line, %2; so it stays empty.</source>
        <translation>L&apos;autre valeur mène à une contradiction : si %1 portait un trait, %2 ; il reste donc vide.</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: %1 has two already, so %2 stays empty.</source>
        <translation>Chaque case a exactement deux traits : la case en %1 en a déjà deux, donc %2 reste vide.</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: %1 has only two sides left open, so %2 carries the loop.</source>
        <translation>Chaque case a exactement deux traits : il ne reste que deux côtés ouverts à la case en %1, donc %2 porte la boucle.</translation>
    </message>
    <message>
        <source>A black circle turns: the loop cannot leave the black circle at %1 %2 (%3), so it leaves %4 and %5 carries the loop.</source>
        <translation>Un cercle noir tourne : la boucle ne peut pas quitter le cercle noir en %1 %2 (%3), elle le quitte donc %4 et %5 porte la boucle.</translation>
    </message>
    <message>
        <source>A white circle runs straight: the loop cannot pass the white circle at %1 %2 (%3), so it passes %4 and %5 carries the loop.</source>
        <translation>Un cercle blanc va tout droit : la boucle ne peut pas traverser le cercle blanc en %1 %2 (%3), elle le traverse donc %4 et %5 porte la boucle.</translation>
    </message>
    <message>
        <source>A line on %1 would close a ring that leaves cells out, so it stays empty.</source>
        <translation>Un trait sur %1 fermerait un anneau qui laisse des cases de côté, il reste donc vide.</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: a line on %1 would give %2 a third, so it stays empty.</source>
        <translation>Chaque case a exactement deux traits : un trait sur %1 en donnerait un troisième à la case en %2, il reste donc vide.</translation>
    </message>
    <message>
        <source>A black circle turns: a line on %1 would make the loop run straight through the black circle at %2, so it stays empty.</source>
        <translation>Un cercle noir tourne : avec un trait sur %1, la boucle traverserait tout droit le cercle noir en %2, il reste donc vide.</translation>
    </message>
    <message>
        <source>A white circle runs straight: a line on %1 would make the loop turn in the white circle at %2, so it stays empty.</source>
        <translation>Un cercle blanc va tout droit : avec un trait sur %1, la boucle tournerait dans le cercle blanc en %2, il reste donc vide.</translation>
    </message>
    <message>
        <source>First a side that stays empty, though the game does not show it.</source>
        <translation>D&apos;abord un côté qui reste vide, même si le jeu ne le montre pas.</translation>
    </message>
    <message>
        <source>Then:</source>
        <translation>Ensuite :</translation>
    </message>
    <message numerus="yes">
        <source>First %n sides that stay empty, though the game does not show them.</source>
        <translation>
            <numerusform>D&apos;abord %n côté qui reste vide, même si le jeu ne le montre pas.</numerusform>
            <numerusform>D&apos;abord %n côtés qui restent vides, même si le jeu ne les montre pas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First %n sides that stay empty, though the game does not show them (hint --crosses gives them one by one); the first:</source>
        <translation>
            <numerusform>D&apos;abord %n côté qui reste vide, même si le jeu ne le montre pas (hint --crosses les donne un par un) ; le premier :</numerusform>
            <numerusform>D&apos;abord %n côtés qui restent vides, même si le jeu ne les montre pas (hint --crosses les donne un par un) ; le premier :</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line is wrong (marked in red). Hint again takes it away.</source>
        <translation>1 trait est faux (marqué en rouge). Un nouvel indice l&apos;efface.</translation>
    </message>
    <message>
        <source>1 side is wrong (marked in red). Hint again takes it away.</source>
        <translation>1 côté est faux (marqué en rouge). Un nouvel indice l&apos;efface.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines are wrong (marked in red). Hint again takes them away.</source>
        <translation>
            <numerusform>%n trait est faux (marqué en rouge). Un nouvel indice l&apos;efface.</numerusform>
            <numerusform>%n traits sont faux (marqués en rouge). Un nouvel indice les efface.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sides are wrong (marked in red). Hint again takes them away.</source>
        <translation>
            <numerusform>%n côté est faux (marqué en rouge). Un nouvel indice l&apos;efface.</numerusform>
            <numerusform>%n côtés sont faux (marqués en rouge). Un nouvel indice les efface.</numerusform>
        </translation>
    </message>
    <message>
        <source>Several loops fit the circles; what follows comes from the rules alone.</source>
        <translation>Plusieurs boucles conviennent aux cercles ; la suite découle des seules règles.</translation>
    </message>
    <message>
        <source>Hint again draws the line.</source>
        <translation>Un nouvel indice trace le trait.</translation>
    </message>
    <message>
        <source>Hint again marks the side as empty.</source>
        <translation>Un nouvel indice marque le côté comme vide.</translation>
    </message>
    <message>
        <source>No loop fits these circles, so there is nothing to hint.</source>
        <translation>Aucune boucle ne convient à ces cercles : il n&apos;y a pas d&apos;indice à donner.</translation>
    </message>
    <message>
        <source>1 line is not in the loop (marked in red).</source>
        <translation>1 trait n&apos;appartient pas à la boucle (marqué en rouge).</translation>
    </message>
    <message numerus="yes">
        <source>%n lines are not in the loop (marked in red).</source>
        <translation>
            <numerusform>%n trait n&apos;appartient pas à la boucle (marqué en rouge).</numerusform>
            <numerusform>%n traits n&apos;appartiennent pas à la boucle (marqués en rouge).</numerusform>
        </translation>
    </message>
    <message>
        <source>The lines break a rule: %1</source>
        <translation>Les traits enfreignent une règle : %1</translation>
    </message>
    <message>
        <source>The loop is complete.</source>
        <translation>La boucle est complète.</translation>
    </message>
    <message>
        <source>The reasoning finds no next step here; the loop is unique.</source>
        <translation>Le raisonnement ne trouve pas d&apos;étape suivante ici ; la boucle est unique.</translation>
    </message>
    <message>
        <source>Hint again reveals one side of the loop.</source>
        <translation>Un nouvel indice dévoile un côté de la boucle.</translation>
    </message>
    <message>
        <source>Several loops fit these circles, so no line can be judged wrong.</source>
        <translation>Plusieurs boucles conviennent à ces cercles : aucun trait ne peut être jugé faux.</translation>
    </message>
    <message>
        <source>No side follows from the rules, not even with deep trials; several loops fit.</source>
        <translation>Aucun côté ne découle des règles, même par essais approfondis ; plusieurs boucles conviennent.</translation>
    </message>
    <message>
        <source>The loop count stopped, so no line can be judged.</source>
        <translation>Le comptage des boucles a été interrompu : aucun trait ne peut être jugé.</translation>
    </message>
    <message>
        <source>No side follows from the rules, not even with deep trials.</source>
        <translation>Aucun côté ne découle des règles, même par essais approfondis.</translation>
    </message>
    <message>
        <source>Every line belongs to the loop.</source>
        <translation>Chaque trait appartient à la boucle.</translation>
    </message>
    <message>
        <source>Revealed (marked in green): a line on %1.</source>
        <translation>Dévoilé (marqué en vert) : un trait sur %1.</translation>
    </message>
    <message>
        <source>Revealed (marked in green): no line on %1.</source>
        <translation>Dévoilé (marqué en vert) : aucun trait sur %1.</translation>
    </message>
</context>
</TS>
