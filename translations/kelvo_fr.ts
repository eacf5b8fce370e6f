<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Kelvo by:</source>
        <translation>Kelvo par :</translation>
    </message>
    <message>
        <source>The Kelvo team</source>
        <translation>L&apos;équipe Kelvo</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Courriel : </translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version : %1</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
</context>
<context>
    <name>TBoardView</name>
    <message>
        <source>%1 by %2 board</source>
        <translation>grille de %1 sur %2</translation>
    </message>
    <message>
        <source>edit mode</source>
        <translation>mode édition</translation>
    </message>
    <message>
        <source>play mode</source>
        <translation>mode jeu</translation>
    </message>
    <message>
        <source>solution known</source>
        <translation>solution connue</translation>
    </message>
    <message>
        <source>no solution known</source>
        <translation>aucune solution connue</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) drawn</source>
        <translation>
            <numerusform>%n trait tracé</numerusform>
            <numerusform>%n traits tracés</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle board</source>
        <translation>Grille du jeu</translation>
    </message>
    <message>
        <source>cursor at row %1, column %2</source>
        <translation>curseur ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>black circle</source>
        <translation>cercle noir</translation>
    </message>
    <message>
        <source>white circle</source>
        <translation>cercle blanc</translation>
    </message>
    <message>
        <source>up</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>down</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>lines %1</source>
        <translation>traits : %1</translation>
    </message>
    <message>
        <source>no line %1</source>
        <translation>sans trait : %1</translation>
    </message>
</context>
<context>
    <name>TCollectionForm</name>
    <message>
        <source>%1 (first set)</source>
        <translation>%1 (première série)</translation>
    </message>
    <message>
        <source>Puzzle Collection</source>
        <translation>Collection de grilles</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>Cercles</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Next unsolved</source>
        <translation>Suivante non résolue</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 sur %2 résolues</translation>
    </message>
    <message>
        <source>Every puzzle of level %1 is solved.</source>
        <translation>Toutes les grilles du niveau %1 sont résolues.</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Grilles</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>The last puzzle played, as you left it</source>
        <translation>La dernière grille jouée, telle que vous l&apos;avez laissée</translation>
    </message>
    <message>
        <source>Finished with hints or reveals: no best time until it is solved without them</source>
        <translation>Terminée avec indices ou dévoilements : pas de record tant qu&apos;elle n&apos;est pas résolue sans eux</translation>
    </message>
</context>
<context>
    <name>TContinueRecord</name>
    <message>
        <source>The kept game could not be read; it was set aside as %1.</source>
        <translation>La partie conservée est illisible ; elle a été mise de côté sous le nom %1.</translation>
    </message>
</context>
<context>
    <name>TDesktopCommands</name>
    <message>
        <source>Open Recent</source>
        <translation>Récemment ouverts</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>%1 is gone; it has been taken off the recent files.</source>
        <translation>%1 n&apos;existe plus ; il a été retiré des fichiers récents.</translation>
    </message>
</context>
<context>
    <name>TGameCommands</name>
    <message>
        <source>No puzzles were found in %1.</source>
        <translation>Aucune grille trouvée dans %1.</translation>
    </message>
    <message>
        <source>Every puzzle of this level is solved.</source>
        <translation>Toutes les grilles de ce niveau sont résolues.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 n&apos;est pas un fichier de grille.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1 : %2.</translation>
    </message>
    <message>
        <source>The collection&apos;s record could not be saved: %1</source>
        <translation>Le suivi de la collection n&apos;a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Réflexion...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>&amp;New Random Puzzle...</source>
        <translation>&amp;Nouvelle grille aléatoire...</translation>
    </message>
    <message>
        <source>&amp;Puzzle Collection...</source>
        <translation>&amp;Collection de grilles...</translation>
    </message>
    <message>
        <source>Ne&amp;xt Unsolved Puzzle</source>
        <translation>Grille non résolue &amp;suivante</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Click to put this away.</source>
        <translation>Cliquer pour masquer.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Solved in %1.</source>
        <translation>Résolue en %1.</translation>
    </message>
    <message>
        <source>Solved in %1 (hints used: %2, reveals used: %3).</source>
        <translation>Résolue en %1 (indices : %2, dévoilements : %3).</translation>
    </message>
    <message>
        <source>Next unsolved</source>
        <translation>Suivante non résolue</translation>
    </message>
    <message>
        <source>New Random Puzzle...</source>
        <translation>Nouvelle grille aléatoire...</translation>
    </message>
</context>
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
    <message>
        <source>%1 %2</source>
        <comment>one sentence after another</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>THowToPlayForm</name>
    <message>
        <source>How to Play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Close How to Play</source>
        <translation>Fermer Comment jouer</translation>
    </message>
    <message>
        <source>How to Play is not installed: its folder was not found beside the game.</source>
        <translation>Comment jouer n&apos;est pas installé : son dossier est introuvable à côté du jeu.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Find solution!</source>
        <translation>Solution trouvée !</translation>
    </message>
    <message>
        <source>            Save puzzle and solution?</source>
        <translation>            Enregistrer la grille et la solution ?</translation>
    </message>
    <message>
        <source>	   Save solution?</source>
        <translation>	   Enregistrer la solution ?</translation>
    </message>
    <message>
        <source>puzzle</source>
        <translation>grille</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Open Puzzle</source>
        <translation>Ouvrir une grille</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Enregistrer la grille</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>New  Puzzle</source>
        <translation>Nouvelle grille</translation>
    </message>
    <message>
        <source>Save Progress</source>
        <translation>Enregistrer la progression</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>Afficher la solution</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
</context>
<context>
    <name>TNewPuzzleForm</name>
    <message>
        <source>New Puzzle</source>
        <translation>Nouvelle grille</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Field Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Lignes :</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonnes :</translation>
    </message>
</context>
<context>
    <name>TRandomPuzzleForm</name>
    <message>
        <source>New Random Puzzle</source>
        <translation>Nouvelle grille aléatoire</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>half turn</source>
        <translation>demi-tour</translation>
    </message>
    <message>
        <source>quarter turn</source>
        <translation>quart de tour</translation>
    </message>
    <message>
        <source>New seed</source>
        <translation>Nouvelle graine</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Lignes :</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonnes :</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau :</translation>
    </message>
    <message>
        <source>Symmetry:</source>
        <translation>Symétrie :</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Graine :</translation>
    </message>
    <message>
        <source>Same as: %1</source>
        <translation>Équivaut à : %1</translation>
    </message>
    <message>
        <source>Try %1 of at most %2...</source>
        <translation>Essai %1 sur %2 au plus...</translation>
    </message>
    <message>
        <source>Making the puzzle...</source>
        <translation>Création de la grille...</translation>
    </message>
    <message>
        <source>A board of %1 x %2 has an odd number of cells, so no loop can pass through every cell.</source>
        <translation>Une grille de %1 x %2 a un nombre impair de cases : aucune boucle ne peut passer par toutes les cases.</translation>
    </message>
    <message>
        <source>A quarter-turn symmetry needs a square board.</source>
        <translation>Une symétrie d&apos;un quart de tour demande une grille carrée.</translation>
    </message>
    <message>
        <source>The puzzle from seed %1 could not be proven to have one loop. Try another seed.</source>
        <translation>Impossible de prouver que la grille de la graine %1 n&apos;a qu&apos;une boucle. Essayez une autre graine.</translation>
    </message>
    <message>
        <source>No %1 puzzle of %2 x %3 came out of %4 seeds from %5. Try another size, level or seed.</source>
        <translation>Aucune grille de niveau %1 en %2 x %3 n&apos;est sortie de %4 graines à partir de %5. Essayez une autre taille, un autre niveau ou une autre graine.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Graine</translation>
    </message>
</context>
<context>
    <name>TWindowTexts</name>
    <message>
        <source>The record of your collection cannot be read; it was set aside as %1 and a new one begun.</source>
        <translation>Le suivi de votre collection est illisible ; il a été mis de côté sous le nom %1 et un nouveau a été commencé.</translation>
    </message>
    <message>
        <source>The record of your collection is damaged; it was set aside as %1 and a new one begun.</source>
        <translation>Le suivi de votre collection est endommagé ; il a été mis de côté sous le nom %1 et un nouveau a été commencé.</translation>
    </message>
    <message>
        <source>The record of your collection is not Kelvo&apos;s; it was set aside as %1 and a new one begun.</source>
        <translation>Le suivi de votre collection ne vient pas de Kelvo ; il a été mis de côté sous le nom %1 et un nouveau a été commencé.</translation>
    </message>
    <message>
        <source>The record of your collection is from a newer Kelvo; it was set aside as %1 and a new one begun.</source>
        <translation>Le suivi de votre collection vient d&apos;une version plus récente de Kelvo ; il a été mis de côté sous le nom %1 et un nouveau a été commencé.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>level and puzzle name</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Random %1 %2, seed %3</source>
        <translation>Aléatoire %1 %2, graine %3</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>mode</comment>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>mode</comment>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>No solution</source>
        <translation>Pas de solution</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>command</comment>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>command</comment>
        <translation>Éditer</translation>
    </message>
    <message>
        <source>Black &amp; White</source>
        <translation>Noir &amp; Blanc</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Kelvo puzzle.</source>
        <translation>« %1 » n&apos;est pas une grille Kelvo.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, line %2.</source>
        <translation>Dans « %1 », ligne %2.</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>facile</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>moyen</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>difficile</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>expert</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Solved %1</source>
        <translation>Résolue le %1</translation>
    </message>
    <message>
        <source>Solved with help %1</source>
        <translation>Résolue avec aide le %1</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Pas commencée</translation>
    </message>
</context>
</TS>
