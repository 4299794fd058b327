<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>Benchmark</name>
    <message>
        <source>Zeichnung</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation>Extraction des détails</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Teintes</translation>
    </message>
    <message>
        <source>Licht-Tuner</source>
        <translation>Réglage de la lumière</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Banc d&apos;essai</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Votre résultat</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>points</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Séparer les deux images verticalement</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Séparer les deux images horizontalement</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Séparer les deux images en diagonale</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Séparer les deux images selon l&apos;autre diagonale</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Échanger les côtés des deux images</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Marquer les pixels dont la luminance se trouve dans la plage choisie</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Passer au mode de luminance suivant (sous, entre ou au-dessus des seuils)</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Faites glisser les poignées pour fixer les seuils de luminance bas et haut</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Annuler toutes les modifications du recadrage</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Enregistrer l&apos;image recadrée</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Recadrer toutes les images de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Fermer sans recadrer l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Fermer sans recadrer la série d&apos;expositions</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Saisie de texte</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Texte affiché sous l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Petite taille de texte</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Taille de texte normale</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Grande taille de texte</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Placer le texte en bas de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Placer le texte en haut de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Afficher un fond derrière le texte</translation>
    </message>
</context>
<context>
    <name>CCropTopControls</name>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Format d&apos;origine</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Rapport personnalisé</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>(10 x 7)</source>
        <translation>(10 x 7)</translation>
    </message>
    <message>
        <source>(7 x 10)</source>
        <translation>(7 x 10)</translation>
    </message>
    <message>
        <source>(13 x 9)</source>
        <translation>(13 x 9)</translation>
    </message>
    <message>
        <source>(9 x 13)</source>
        <translation>(9 x 13)</translation>
    </message>
    <message>
        <source>(13 x 10)</source>
        <translation>(13 x 10)</translation>
    </message>
    <message>
        <source>(10 x 13)</source>
        <translation>(10 x 13)</translation>
    </message>
    <message>
        <source>(15 x 10)</source>
        <translation>(15 x 10)</translation>
    </message>
    <message>
        <source>(10 x 15)</source>
        <translation>(10 x 15)</translation>
    </message>
    <message>
        <source>(18 x 13)</source>
        <translation>(18 x 13)</translation>
    </message>
    <message>
        <source>(13 x 18)</source>
        <translation>(13 x 18)</translation>
    </message>
    <message>
        <source>(19 x 13)</source>
        <translation>(19 x 13)</translation>
    </message>
    <message>
        <source>(13 x 19)</source>
        <translation>(13 x 19)</translation>
    </message>
    <message>
        <source>(24 x 18)</source>
        <translation>(24 x 18)</translation>
    </message>
    <message>
        <source>(18 x 24)</source>
        <translation>(18 x 24)</translation>
    </message>
    <message>
        <source>(30 x 20)</source>
        <translation>(30 x 20)</translation>
    </message>
    <message>
        <source>(20 x 30)</source>
        <translation>(20 x 30)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Moyen format 4,5 x 6</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(portrait)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Moyen format 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Moyen format 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Moyen format 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Film Pocket 110</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Film Instamatic 126</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>Demi-format 35 mm</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Film Minox</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>2:1</source>
        <translation>2:1</translation>
    </message>
    <message>
        <source>1:2</source>
        <translation>1:2</translation>
    </message>
    <message>
        <source>3:2</source>
        <translation>3:2</translation>
    </message>
    <message>
        <source>2:3</source>
        <translation>2:3</translation>
    </message>
    <message>
        <source>4:3</source>
        <translation>4:3</translation>
    </message>
    <message>
        <source>3:4</source>
        <translation>3:4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_B4</source>
        <translation>B4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_C4</source>
        <translation>C4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_D4</source>
        <translation>D4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Goldener_Schnitt</source>
        <translation>Nombre d&apos;or</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Carte postale</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Grande carte postale</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>Carte postale US</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Grande carte postale US</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>5:3</source>
        <translation>5:3</translation>
    </message>
    <message>
        <source>3:5</source>
        <translation>3:5</translation>
    </message>
    <message>
        <source>5:4</source>
        <translation>5:4</translation>
    </message>
    <message>
        <source>4:5</source>
        <translation>4:5</translation>
    </message>
    <message>
        <source>16:9</source>
        <translation>16:9</translation>
    </message>
    <message>
        <source>9:16</source>
        <translation>9:16</translation>
    </message>
    <message>
        <source>16:10</source>
        <translation>16:10</translation>
    </message>
    <message>
        <source>10:16</source>
        <translation>10:16</translation>
    </message>
    <message>
        <source>17:10</source>
        <translation>17:10</translation>
    </message>
    <message>
        <source>10:17</source>
        <translation>10:17</translation>
    </message>
    <message>
        <source>25:16</source>
        <translation>25:16</translation>
    </message>
    <message>
        <source>16:25</source>
        <translation>16:25</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Première valeur du rapport personnalisé (largeur)</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Seconde valeur du rapport personnalisé (hauteur)</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>Masquer les lignes d&apos;aide</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Afficher les lignes du nombre d&apos;or</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Afficher la grille des tiers</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Afficher la spirale d&apos;or</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Choisir le format du recadrage</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Crop</source>
        <translation>Recadrer symétriquement autour du centre de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Afficher le centre du cadre de recadrage</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Retourner la spirale d&apos;or horizontalement</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Retourner la spirale d&apos;or verticalement</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Rétablir le cadre de recadrage initial</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Taille de l&apos;image après recadrage</translation>
    </message>
    <message>
        <source>%1 x %2  Pixel</source>
        <translation>%1 x %2  pixels</translation>
    </message>
    <message>
        <source>Crop Window Title</source>
        <translation>Recadrer l&apos;image</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Recadrer la série d&apos;expositions</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Empiler une séquence d&apos;images</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Quel type d&apos;images voulez-vous empiler ?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation>Images d&apos;offset</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Images noires</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Images de flat</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Images brutes</translation>
    </message>
    <message>
        <source>Rechenschritt %1 konnte nicht ausgeführt werden: %2 ist nicht verfügbar.</source>
        <translation>L&apos;étape de calcul %1 n&apos;a pas pu être exécutée : %2 n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement en rotation</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement par décalage</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement par zoom</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement des détails</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement des microdétails</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>a été aligné avec succès</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>mémoire libre insuffisante</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>contient un pointeur nul</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contient trop peu d&apos;informations</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>ne nécessite aucun alignement</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>n&apos;a apporté aucune amélioration</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement des images</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Réexposition temporaire de l&apos;image maître</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>est temporairement réexposé</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Suppression des zones inutiles</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Restauration de l&apos;image maître</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Création de la série d&apos;expositions d&apos;aperçu</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Création des cartes de pondération</translation>
    </message>
    <message>
        <source>Normalisiere Gewichtungsmaps</source>
        <translation>Normalisation des cartes de pondération</translation>
    </message>
    <message>
        <source>Glätte Gewichtungsmaps</source>
        <translation>Lissage des cartes de pondération</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusion de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Entrausche HDR-Bild</source>
        <translation>Réduction du bruit de l&apos;image HDR</translation>
    </message>
    <message>
        <source>Automatischer Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc automatique</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Création de la carte de luminance</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calcul de l&apos;image HDR</translation>
    </message>
    <message>
        <source>HDR-Berechnung fehlgeschlagen</source>
        <translation>Échec du calcul HDR</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>Calcul HDR terminé</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Détection des fantômes</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Lissage des zones de fantômes</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calcul de l&apos;optimisation de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Détermination des expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Optimisation de la série d&apos;expositions terminée</translation>
    </message>
    <message>
        <source>(-1 .. 0 EV .. +1)</source>
        <translation>(-1 .. 0 IL .. +1)</translation>
    </message>
    <message>
        <source>(-2 .. 0 EV .. +2)</source>
        <translation>(-2 .. 0 IL .. +2)</translation>
    </message>
    <message>
        <source>(-4 .. 0 EV .. +4)</source>
        <translation>(-4 .. 0 IL .. +4)</translation>
    </message>
    <message>
        <source>(-6 .. 0 EV .. +6)</source>
        <translation>(-6 .. 0 IL .. +6)</translation>
    </message>
    <message>
        <source>Automatischer Kantenangleich</source>
        <translation>Raccord automatique des bords</translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation>Exposition (IL)</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Créer une série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Création de la série d&apos;expositions.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Décompression d&apos;une image de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compression d&apos;une image de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Préparation de l&apos;image</translation>
    </message>
    <message>
        <source>Bilder verkleinern?</source>
        <translation>Réduire la taille des images ?</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>Die Bildgröße im Projekt ist ungültig</source>
        <translation>La taille d&apos;image du projet n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Die Projektdatei ist beschädigt</source>
        <translation>Le fichier de projet est endommagé</translation>
    </message>
    <message>
        <source>Die Seiten des Bildes sind zu ungleich für eine Belichtungsreihe</source>
        <translation>Les côtés de l&apos;image sont trop inégaux pour une série d&apos;expositions</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>Le fichier image chargé a une résolution trop faible.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>Le fichier image chargé n&apos;a pas la résolution attendue.</translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Le nombre maximal de fichiers image chargeables est atteint.</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Eine Datei fehlt oder passt nicht zum Projekt</source>
        <translation>Un fichier est manquant ou ne correspond pas au projet</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht gelesen werden</source>
        <translation>Un fichier n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Un fichier n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Onze</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Création des images d&apos;aperçu</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Création des images synthétiques</translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>Aucune image inutilisée n&apos;a été trouvée.</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Toutes les images n&apos;ont pas pu être chargées.</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Correction gamma</translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation>Selon la pondération</translation>
    </message>
    <message>
        <source>Helligkeitsangleich</source>
        <translation>Égalisation de la luminosité</translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>

L&apos;égalisation automatique atténue les écarts de luminosité dans l&apos;image, pour que la texture paraisse uniforme une fois répétée.</translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation>

Structures fines : pour les textures à motif fin, comme l&apos;herbe ou le feuillage.</translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation>

Structures grossières : pour les textures à grand motif, comme les pierres ou les nuages.</translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation>

Structures très fines : pour les textures au grain très fin, comme le sable ou le béton.</translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation>Selon le contenu</translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation>

Aucun raccord : l&apos;image est reprise telle quelle ; ses bords peuvent rester visibles une fois la texture répétée.</translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation>

Radial : le centre de l&apos;image est conservé et se fond en cercle vers les bords dans une copie décalée de l&apos;image.</translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation>

StencilCopy : l&apos;image est décalée d&apos;une demi-largeur et les raccords sont masqués par des motifs copiés de l&apos;image elle-même.</translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation>

Symétrie : l&apos;image est fondue avec son reflet en miroir, pour que les bords opposés se raccordent.</translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>Aucune image inutilisée trouvée</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Chargement du fichier de projet.</translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation>Choisir la méthode ?</translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Nicht genug physikalischer Speicher vorhanden</source>
        <translation>Mémoire physique insuffisante</translation>
    </message>
    <message>
        <source>Nicht neu laden</source>
        <translation>Ne pas recharger</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Impossible de charger le projet</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Projet chargé</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Projet enregistré</translation>
    </message>
    <message>
        <source>Reduzieren (empfohlen)</source>
        <translation>Réduire la séquence (recommandé)</translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Charger la séquence d&apos;images réduite ?</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation>Voulez-vous effectuer une égalisation automatique de la luminosité ?</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Enregistrement du fichier de projet.</translation>
    </message>
    <message>
        <source>Strukturgröße</source>
        <translation>Taille des structures</translation>
    </message>
    <message>
        <source>Trotzdem laden?</source>
        <translation>Charger quand même ?</translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Retirer les images inutilisées ?</translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Retirer l&apos;image inutilisée ?</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation>Quel type de structures voulez-vous raccorder ?</translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Quelle méthode voulez-vous utiliser pour le test de significativité ?</translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation>Quelle plage d&apos;exposition la série d&apos;expositions créée doit-elle couvrir ?</translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation>Quelle méthode faut-il utiliser ?</translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Quelle méthode de raccord automatique des bords faut-il appliquer ?</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Combien d&apos;expositions la série d&apos;expositions doit-elle comporter ?</translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Voulez-vous retirer de la mémoire l&apos;image inutilisée détectée ?</translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Voulez-vous retirer de la mémoire les images inutilisées détectées ?</translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Voulez-vous recharger la séquence d&apos;images réduite ?</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Darstellung stark</source>
        <translation>Affichage marqué</translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation>Affichage normal</translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation>Affichage léger</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Masquer toutes les géométries</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Afficher seulement la géométrie sélectionnée ; clic droit pour régler l&apos;intensité de l&apos;affichage</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Afficher toutes les géométries ; clic droit pour régler l&apos;intensité de l&apos;affichage</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Ajouter une géométrie négative, qui exclut sa zone de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Ajouter une géométrie positive, qui applique l&apos;effet dans sa zone</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Terminer l&apos;édition des géométries</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Supprimer la géométrie sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Dupliquer la géométrie sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Inverser toutes les géométries</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Inverser la géométrie sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Annuler toutes les modifications des géométries</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Sélectionner la géométrie suivante</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Sélectionner la géométrie précédente</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Forme de la géométrie : du losange au rectangle</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Intensité de l&apos;effet dans la géométrie</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Netteté du bord de la géométrie</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Peinture géométrique</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Supprimer toutes les géométries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer toutes les géométries ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Chargement de l&apos;image</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Vérification du fichier</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Das Bild enthält keine gültigen Werte</source>
        <translation>L&apos;image ne contient aucune valeur valide</translation>
    </message>
    <message>
        <source>Das Bild ist zu groß für den freien Arbeitsspeicher</source>
        <translation>L&apos;image est trop grande pour la mémoire vive disponible</translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Le fichier n&apos;est pas une image</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Der Bildtyp wird nicht unterstützt</source>
        <translation>Ce type d&apos;image n&apos;est pas pris en charge</translation>
    </message>
    <message>
        <source>Die Bilddaten sind unvollständig</source>
        <translation>Les données de l&apos;image sont incomplètes</translation>
    </message>
    <message>
        <source>Die Bildgröße steht nicht im Dateikopf</source>
        <translation>La taille de l&apos;image ne figure pas dans l&apos;en-tête du fichier</translation>
    </message>
    <message>
        <source>Die Datei ist zu klein für die angegebene Bildgröße</source>
        <translation>Le fichier est trop petit pour la taille d&apos;image indiquée</translation>
    </message>
    <message>
        <source>Ungültige Werte (NaN, unendlich) durch den nächsten gültigen Wert ersetzt</source>
        <translation>Valeurs non valides (NaN, infini) remplacées par la valeur valide la plus proche</translation>
    </message>
</context>
<context>
    <name>CProjectSwitch</name>
    <message>
        <source>keine Schreibberechtigung</source>
        <translation type="vanished">pas d&apos;autorisation d&apos;écriture</translation>
    </message>
    <message>
        <source>das Laufwerk ist schreibgeschützt</source>
        <translation type="vanished">le lecteur est protégé en écriture</translation>
    </message>
    <message>
        <source>wird benutzt</source>
        <translation type="vanished">en cours d&apos;utilisation</translation>
    </message>
    <message>
        <source>kein Platz auf dem Laufwerk</source>
        <translation type="vanished">plus de place sur le lecteur</translation>
    </message>
    <message>
        <source>seit dem Speichern ersetzt</source>
        <translation>remplacé depuis le début de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>der Name ist belegt</source>
        <translation>le nom est déjà pris</translation>
    </message>
    <message>
        <source>kein Ordner</source>
        <translation>pas un dossier</translation>
    </message>
    <message>
        <source>fehlt oder wurde ersetzt</source>
        <translation>est manquant ou a été remplacé</translation>
    </message>
    <message>
        <source>Das Projekt kann nicht gespeichert werden: %1 und die Namen %1-2 bis %1-%2 sind belegt. Bitte verschieben Sie diese Dateien oder Ordner und speichern Sie erneut.</source>
        <translation>Le projet ne peut pas être enregistré : %1 et les noms %1-2 à %1-%2 sont pris. Veuillez déplacer ces fichiers ou dossiers et enregistrer à nouveau.</translation>
    </message>
    <message>
        <source>Die Projektdatei %1 ist eine Verknüpfung auf %2, dessen Ordner es nicht gibt. Bitte stellen Sie das Ziel der Verknüpfung bereit (etwa das Laufwerk) oder entfernen Sie die Verknüpfung und speichern Sie erneut.</source>
        <translation>Le fichier de projet %1 est un lien vers %2, dont le dossier n&apos;existe pas. Veuillez rendre la cible du lien disponible (par exemple le lecteur) ou supprimer le lien et enregistrer à nouveau.</translation>
    </message>
    <message>
        <source>Der Datenordner %1 ist eine Verknüpfung auf %2, das es nicht gibt. Bitte stellen Sie das Ziel der Verknüpfung bereit (etwa das Laufwerk) oder entfernen Sie die Verknüpfung und speichern Sie erneut.</source>
        <translation>Le dossier de données %1 est un lien vers %2, qui n&apos;existe pas. Veuillez rendre la cible du lien disponible (par exemple le lecteur) ou supprimer le lien et enregistrer à nouveau.</translation>
    </message>
    <message>
        <source>Das Projekt %1 wird gerade von einem anderen Fenster des Programms gespeichert. Bitte versuchen Sie es erneut, wenn jenes fertig ist.</source>
        <translation>Le projet %1 est en cours d&apos;enregistrement dans une autre fenêtre du programme. Veuillez réessayer lorsqu&apos;elle aura terminé.</translation>
    </message>
    <message>
        <source>darin bleiben Dateien oder Ordner, die nicht vom Programm stammen und nicht in den Datenordner übernommen werden konnten: %1</source>
        <translation>il contient des fichiers ou des dossiers qui ne proviennent pas du programme et n&apos;ont pas pu être déplacés dans le dossier de données : %1</translation>
    </message>
    <message>
        <source>Der Ordner %1 des Projekts kann nicht erreicht werden (%2). Das Projekt wurde nicht gespeichert.</source>
        <translation>Le dossier %1 du projet est inaccessible (%2). Le projet n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>Der Ordner %1 des Projekts ist nicht mehr da. Wurde ein Laufwerk entfernt? Das Projekt wurde nicht gespeichert; schließen Sie das Laufwerk wieder an oder speichern Sie das Projekt unter einem anderen Namen.</source>
        <translation>Le dossier %1 du projet n&apos;est plus là. Un lecteur a-t-il été retiré ? Le projet n&apos;a pas été enregistré ; reconnectez le lecteur ou enregistrez le projet sous un autre nom.</translation>
    </message>
    <message>
        <source>Das Projekt wurde nicht gespeichert: %1</source>
        <translation>Le projet n&apos;a pas été enregistré : %1</translation>
    </message>
    <message>
        <source>Der Ordner %1 ist nicht mehr der Ordner, in dem das Projekt liegt. Wurde ein Laufwerk entfernt? Das Projekt wurde nicht gespeichert; schließen Sie das Laufwerk wieder an oder speichern Sie das Projekt unter einem anderen Namen.</source>
        <translation>Le dossier %1 n&apos;est plus celui où se trouve le projet. Un lecteur a-t-il été retiré ? Le projet n&apos;a pas été enregistré ; reconnectez le lecteur ou enregistrez le projet sous un autre nom.</translation>
    </message>
    <message>
        <source>Der Ordner %1 des Projekts %2 ist von einem anderen Programm gesperrt. Bitte versuchen Sie es erneut, wenn es fertig ist.</source>
        <translation>Le dossier %1 du projet %2 est verrouillé par un autre programme. Veuillez réessayer lorsqu&apos;il aura terminé.</translation>
    </message>
    <message>
        <source>Den Ordner %1 gibt es nicht. Das Projekt wurde nicht gespeichert; bitte wählen Sie einen vorhandenen Ordner.</source>
        <translation>Le dossier %1 n&apos;existe pas. Le projet n&apos;a pas été enregistré ; veuillez choisir un dossier existant.</translation>
    </message>
    <message>
        <source>Das Programm schließt gerade ein unterbrochenes Speichern des Projekts %1 ab. Bitte versuchen Sie es erneut, wenn es fertig ist.</source>
        <translation>Le programme est en train de terminer un enregistrement interrompu du projet %1. Veuillez réessayer lorsqu&apos;il aura terminé.</translation>
    </message>
    <message>
        <source>Die Projektdatei %1 kann nicht erreicht werden (%2). Das Projekt wurde nicht gespeichert.</source>
        <translation>Le fichier de projet %1 est inaccessible (%2). Le projet n&apos;a pas été enregistré.</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window</source>
        <translation>Réglage RAW</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les paramètres</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Voulez-vous rétablir les valeurs par défaut de tous les paramètres ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Ajuster automatiquement</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Agrandir automatiquement l&apos;image corrigée pour supprimer les bords vides</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>Mode panorama 360°</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Traiter l&apos;image comme un panorama à 360° dont les bords gauche et droit se rejoignent</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Pipette : cliquez sur une zone neutre de l&apos;image pour régler la balance des blancs</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Rétablir la balance des blancs</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Rétablir les valeurs par défaut de ce groupe</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Réinitialiser le groupe</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Rétablir les valeurs par défaut de ce groupe de paramètres ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Image maître</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Afficher une grille sur l&apos;image</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Espacement des lignes de la grille</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Opacité des lignes de la grille</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Réduction du bruit / netteté</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Équilibre des couleurs</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Général</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Appliquer les réglages RAW aux images</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Fermer le réglage RAW</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptions</name>
    <message>
        <source>tooltip Raw Adjust Window Preview Mode</source>
        <translation>Mode aperçu, qui calcule une image réduite pour des réglages plus fluides</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Smooth Transform</source>
        <translation>Lisser l&apos;affichage de l&apos;image mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Agrandissement de l&apos;image affichée</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Luminosité de l&apos;affichage seulement, sans modifier l&apos;image</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Ajouter un profil utilisateur avec les réglages actuels</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Revenir aux valeurs enregistrées du profil</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Liste des profils disponibles</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Enregistrer les réglages actuels dans le profil</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Choisir automatiquement le profil correspondant à l&apos;appareil photo</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Das Kameraprofil &quot;%1&quot; konnte nicht gespeichert werden.</source>
        <translation>Le profil d&apos;appareil « %1 » n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation>Profils (%1) :</translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>Impossible d&apos;ajouter d&apos;autres profils utilisateur.</translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation>Ajouter un profil utilisateur</translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation>Mon profil</translation>
    </message>
    <message>
        <source>Der Profilname darf nicht leer sein.</source>
        <translation>Le nom du profil ne doit pas être vide.</translation>
    </message>
    <message>
        <source>Das Profil &quot;%1&quot; konnte nicht gespeichert werden.</source>
        <translation>Le profil « %1 » n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation>Renommer le profil</translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer le profil ?</translation>
    </message>
    <message>
        <source>Das Profil &quot;%1&quot; konnte nicht gelöscht werden.</source>
        <translation>Le profil « %1 » n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les paramètres</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Voulez-vous enregistrer les paramètres ?</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Voulez-vous enregistrer le profil ?</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les paramètres</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Voulez-vous rétablir les valeurs enregistrées ?</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Tracer l&apos;horizon dans l&apos;image pour la redresser</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Faire glisser le cercle pour faire pivoter l&apos;image</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Afficher tous les groupes de réglages</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Afficher le groupe de réglages %1</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>froid</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Réglez la température de couleur de la balance des blancs, vers le froid (bleu) ou le chaud (jaune)</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>élevée </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Qualité de calcul de la réduction du bruit et de la netteté. Une qualité élevée est plus lente</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Intensité de la réduction du bruit de luminance</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Bruit chromatique</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Réduit le bruit coloré des pixels isolés</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Taches de couleur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Réduit les taches de couleur étendues dans les zones unies</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Bandes</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Réduit les bandes horizontales et verticales dues au capteur</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rugueux</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>lisse</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Lisse les surfaces unies de l&apos;image</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Pixels chauds</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Supprime les pixels chauds et les pixels morts du capteur</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Intensité de l&apos;accentuation de la netteté</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Rouge</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Déplace la balance des couleurs de l&apos;image vers le cyan ou le rouge</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Vert</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Déplace la balance des couleurs de l&apos;image vers le magenta ou le vert</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Jaune/Bleu</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Déplace la balance des couleurs de l&apos;image vers le jaune ou le bleu</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Luminosité des tons clairs de la balance des couleurs</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Balance cyan/rouge des tons clairs</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Balance magenta/vert des tons clairs</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Balance jaune/bleu des tons clairs</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Luminosité des tons sombres de la balance des couleurs</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Balance cyan/rouge des tons sombres</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Balance magenta/vert des tons sombres</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Balance jaune/bleu des tons sombres</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>IL</translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation>-10 IL</translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation>10 IL</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <translation>Corrige l&apos;exposition de l&apos;image en indices de lumination (IL)</translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation>IL (réglage fin)</translation>
    </message>
    <message>
        <source>-1 EV</source>
        <translation>-1 IL</translation>
    </message>
    <message>
        <source>1 EV</source>
        <translation>1 IL</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <translation>Réglage fin de l&apos;exposition, à un dixième d&apos;IL près</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brillant</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Rend l&apos;image plus lumineuse et plus éclatante sans brûler les hautes lumières</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Rend l&apos;image entière plus sombre ou plus claire</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Luminosité dynamique</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Éclaircit ou assombrit les tons moyens en ménageant les ombres et les hautes lumières</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Augmente ou diminue le contraste de l&apos;image</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>plus sombre</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>plus clair</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Assombrit ou éclaircit les ombres de l&apos;image</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Normaliser les ombres</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>nul</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Étire les ombres pour que les zones les plus sombres deviennent noires</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Normaliser les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Étire les hautes lumières pour que les zones les plus claires deviennent blanches</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Assombrit ou éclaircit les hautes lumières de l&apos;image</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Détermine la luminosité à partir de laquelle l&apos;image devient noire</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Détermine la luminosité à partir de laquelle l&apos;image devient blanche</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarté</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>net</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Renforce ou adoucit le contraste local des structures moyennes</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Clarté dans les ombres</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Clarté dans les tons moyens</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Clarté dans les hautes lumières</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Microdétails</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Renforce ou adoucit les détails les plus fins de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Microdétails dans les ombres</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Microdétails dans les tons moyens</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Microdétails dans les hautes lumières</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Frange verte</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Corrige les franges vertes sur les bords (aberration chromatique latérale du canal vert)</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Frange bleue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Corrige les franges bleues sur les bords (aberration chromatique latérale du canal bleu)</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Frange rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Corrige les franges rouges sur les bords (aberration chromatique latérale du canal rouge)</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Corr. aberrations</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Atténue les franges colorées le long des contours contrastés</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Renforce les couleurs peu saturées en ménageant les couleurs déjà intenses</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Éclat</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Rend les couleurs plus lumineuses et plus éclatantes</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>incolore</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>coloré</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Saturation des couleurs dans les ombres</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Saturation des couleurs dans les hautes lumières</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Gamma du canal rouge</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Gamma du canal vert</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Gamma du canal bleu</translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation>Angle de teinte</translation>
    </message>
    <message>
        <source>-180</source>
        <translation>-180</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel</source>
        <translation>Fait tourner toutes les teintes de l&apos;image sur le cercle chromatique</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Saturation et luminosité des tons rouges</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Saturation et luminosité des tons orangés</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Saturation et luminosité des tons jaunes</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Saturation et luminosité des tons verts</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Saturation et luminosité des tons bleu ciel</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Bleu roi</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Saturation et luminosité des tons bleu roi</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Saturation et luminosité des tons violets</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Saturation et luminosité des tons magenta</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Vignettage</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Assombrit ou éclaircit les bords de l&apos;image (vignettage)</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Correction d&apos;objectif</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Barillet</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Coussinet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Corrige la distorsion en barillet ou en coussinet de l&apos;objectif</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>links</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Fait pivoter l&apos;image vers la gauche ou vers la droite</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>avant</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>arrière</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Corrige la perspective verticale, par exemple les lignes fuyantes des bâtiments</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Corrige la perspective horizontale</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>plus petit</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>plus grand</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Agrandit ou réduit l&apos;image corrigée</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Trapèze G-D</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Corrige une déformation en trapèze entre les côtés gauche et droit</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Trapèze H-B</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Corrige une déformation en trapèze entre le haut et le bas</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Étirement G-D</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Étire ou comprime l&apos;image horizontalement</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Étirement H-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Étire ou comprime l&apos;image verticalement</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>étroit</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>large</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Modifie le rapport largeur/hauteur de l&apos;image</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Décalage G-D</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>droite </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Décale l&apos;image vers la gauche ou vers la droite</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Décalage H-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Décale l&apos;image vers le haut ou vers le bas</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation>Brume &amp; brouillard</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Supprime ou ajoute de la brume et du brouillard</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Récupérer les reflets</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Récupère les détails des hautes lumières presque brûlées</translation>
    </message>
    <message>
        <source>Gauss-Blur</source>
        <translation>Flou gaussien</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation>Adoucit l&apos;image avec un flou gaussien</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation>Ajoute un halo lumineux et doux autour des zones claires</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Donne à l&apos;image une teinte sépia</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Grain argentique</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Ajoute un grain argentique à l&apos;image</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation>Dégradé haut</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Assombrit ou éclaircit l&apos;image par un dégradé depuis le haut</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation>Dégradé bas</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Assombrit ou éclaircit l&apos;image par un dégradé depuis le bas</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation>Dégradé gauche</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Assombrit ou éclaircit l&apos;image par un dégradé depuis la gauche</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation>Dégradé droite</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Assombrit ou éclaircit l&apos;image par un dégradé depuis la droite</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Composante de la couleur de la balance des blancs</translation>
    </message>
</context>
<context>
    <name>CRawModuleTopControls</name>
    <message>
        <source>RGB:</source>
        <translation>RVB :</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Valeurs RVB du pixel sous le pointeur de la souris</translation>
    </message>
    <message>
        <source>HSL:</source>
        <translation>TSL :</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Teinte, saturation et luminosité du pixel sous le pointeur de la souris</translation>
    </message>
</context>
<context>
    <name>CSafeFile</name>
    <message>
        <source>kein Platz auf dem Laufwerk</source>
        <translation>plus de place sur le lecteur</translation>
    </message>
    <message>
        <source>keine Schreibberechtigung</source>
        <translation>pas d&apos;autorisation d&apos;écriture</translation>
    </message>
    <message>
        <source>das Laufwerk ist schreibgeschützt</source>
        <translation>le lecteur est protégé en écriture</translation>
    </message>
    <message>
        <source>wird benutzt</source>
        <translation>en cours d&apos;utilisation</translation>
    </message>
    <message>
        <source>Lese- oder Schreibfehler des Laufwerks</source>
        <translation>erreur de lecture ou d&apos;écriture du lecteur</translation>
    </message>
    <message>
        <source>das Speicherkontingent ist erschöpft</source>
        <translation>le quota de stockage est épuisé</translation>
    </message>
    <message>
        <source>Datei oder Ordner nicht gefunden</source>
        <translation>fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>die Datei ist schon vorhanden</source>
        <translation>le fichier existe déjà</translation>
    </message>
    <message>
        <source>ist ein Ordner</source>
        <translation>est un dossier</translation>
    </message>
    <message>
        <source>ein Teil des Pfads ist kein Ordner</source>
        <translation>une partie du chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>der Name ist zu lang</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>zu viele offene Dateien</source>
        <translation>trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>zu viele Verknüpfungen im Pfad</source>
        <translation>trop de liens dans le chemin</translation>
    </message>
    <message>
        <source>liegt auf einem anderen Laufwerk</source>
        <translation>se trouve sur un autre lecteur</translation>
    </message>
    <message>
        <source>der Ordner ist nicht leer</source>
        <translation>le dossier n&apos;est pas vide</translation>
    </message>
    <message>
        <source>die Datei ist zu groß</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>nicht genug Arbeitsspeicher</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>Systemfehler %1</source>
        <translation>erreur système %1</translation>
    </message>
    <message>
        <source>die Datei auf dem Netzlaufwerk ist nicht mehr gültig</source>
        <translation>le fichier sur le lecteur réseau n&apos;est plus valide</translation>
    </message>
    <message>
        <source>das Laufwerk antwortet nicht</source>
        <translation>le lecteur ne répond pas</translation>
    </message>
    <message>
        <source>das Laufwerk ist nicht mehr verbunden</source>
        <translation>le lecteur n&apos;est plus connecté</translation>
    </message>
    <message>
        <source>das Netzlaufwerk ist nicht erreichbar</source>
        <translation>le lecteur réseau est inaccessible</translation>
    </message>
    <message>
        <source>zu viele Verknüpfungen auf die Datei</source>
        <translation>trop de liens vers le fichier</translation>
    </message>
    <message>
        <source>vom Laufwerk nicht unterstützt</source>
        <translation>non pris en charge par le lecteur</translation>
    </message>
    <message>
        <source>vorübergehend nicht möglich</source>
        <translation>temporairement impossible</translation>
    </message>
    <message>
        <source>unterbrochen</source>
        <translation>interrompu</translation>
    </message>
    <message>
        <source>ungültige Angabe</source>
        <translation>demande non valide</translation>
    </message>
    <message>
        <source>die Datei wurde nicht vollständig geschrieben</source>
        <translation>le fichier n&apos;a pas été écrit entièrement</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>das Laufwerk antwortet nicht mehr</source>
        <translation>le lecteur ne répond plus</translation>
    </message>
    <message>
        <source>%1 ist ersetzt, doch der neue Eintrag im Ordner ist vielleicht noch nicht auf dem Laufwerk (%2)</source>
        <translation>%1 est remplacé, mais la nouvelle entrée de son dossier n&apos;est peut-être pas encore sur le lecteur (%2)</translation>
    </message>
    <message>
        <source>keine Leseberechtigung</source>
        <translation>pas d&apos;autorisation de lecture</translation>
    </message>
</context>
<context>
    <name>CSafeIniFile</name>
    <message>
        <source>die Zwischenkopie in %1 wurde nicht vollständig geschrieben</source>
        <translation>la copie intermédiaire dans %1 n&apos;a pas été écrite entièrement</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>tooltip Selective Painter Window Color Wheel Grating</source>
        <translation>Afficher le cercle chromatique par paliers</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close Color Wheel</source>
        <translation>Fermer le cercle chromatique sans choisir de couleur</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>Selective Painter Window Radar Collapsible Title</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Radar Collapsible</source>
        <translation>Vue d&apos;ensemble de l&apos;image ; le cadre indique la partie affichée</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation>Afficher l&apos;image à 100 % (1:1)</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Zoom</source>
        <translation>Facteur de zoom de l&apos;image</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>mask_standard_originalblend</source>
        <translation>Fondu vers l&apos;original</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>Plus de couleur</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Moins de couleur</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Couleur d&apos;origine</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Accentuer la netteté</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation>Plus de détails</translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation>Moins de détails</translation>
    </message>
    <message>
        <source>mask_standard_contrast_pos</source>
        <translation>Plus de contraste</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>Moins de contraste</translation>
    </message>
    <message>
        <source>mask_standard_redeyes</source>
        <translation>Yeux rouges</translation>
    </message>
    <message>
        <source>mask_standard_beauty</source>
        <translation>Beauté</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Masques d&apos;effet, pour corriger les zones peintes avec un effet standard</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Masques composites, pour incruster une autre image dans les zones peintes</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Masques de texture, pour appliquer une texture aux zones peintes</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>Masque 3D, pour agir selon la carte de profondeur de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Éroder légèrement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Éroder fortement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Dilater légèrement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Dilater fortement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Lisser légèrement les bords du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Lisser fortement les bords du masque</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Mask control</source>
        <translation>Contrôle du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>Activer ou désactiver l&apos;effet de ce masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>Choisir l&apos;effet appliqué par ce masque</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Layer FX Selector</source>
        <translation>Choisir le mode de fusion de l&apos;effet du masque avec l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Choisir l&apos;image incrustée dans les zones du masque</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>Défilement horizontal</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>Défilement vertical</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>mask_3d_depth_map</source>
        <translation>Carte de profondeur</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Voulez-vous supprimer le masque avec tous ses paramètres ?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer le masque subordonné ?</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les paramètres</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser les paramètres de cette zone ?</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gelesen werden oder es ist nicht genug Arbeitsspeicher verfügbar:
%1</source>
        <translation>Impossible de lire l&apos;image ou mémoire vive insuffisante :
%1</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht geladen werden:
%1</source>
        <translation>Impossible de charger l&apos;image :
%1</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Taille de la texture</translation>
    </message>
    <message>
        <source>ScaleH</source>
        <translation>Échelle H</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleH</source>
        <translation>Taille horizontale de la texture</translation>
    </message>
    <message>
        <source>ScaleV</source>
        <translation>Échelle V</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleV</source>
        <translation>Taille verticale de la texture</translation>
    </message>
    <message>
        <source>OffsetH</source>
        <translation>Décalage H</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetH</source>
        <translation>Décaler la texture horizontalement</translation>
    </message>
    <message>
        <source>OffsetV</source>
        <translation>Décalage V</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetV</source>
        <translation>Décaler la texture verticalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Luminosité de la texture</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Contrast</source>
        <translation>Contraste de la texture</translation>
    </message>
    <message>
        <source>GammaR</source>
        <translation>Gamma R</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaR</source>
        <translation>Gamma du canal rouge de la texture</translation>
    </message>
    <message>
        <source>GammaG</source>
        <translation>Gamma V</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaG</source>
        <translation>Gamma du canal vert de la texture</translation>
    </message>
    <message>
        <source>GammaB</source>
        <translation>Gamma B</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaB</source>
        <translation>Gamma du canal bleu de la texture</translation>
    </message>
    <message>
        <source>Color source</source>
        <translation>Source couleur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>Mélange entre les couleurs de la texture et celles de l&apos;image</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Intensité des reflets spéculaires de la texture</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>Structure d&apos;image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>Part de la structure de l&apos;image reprise dans la texture</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>Distorsion horizontale</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Déformer la texture horizontalement selon l&apos;image</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>Distorsion verticale</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Déformer la texture verticalement selon l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Choisir la texture de ce masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Proportions de l&apos;image incrustée</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Agrandissement de l&apos;image incrustée</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Décaler l&apos;image incrustée horizontalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Décaler l&apos;image incrustée verticalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Luminosité de l&apos;image incrustée</translation>
    </message>
    <message>
        <source>mask_composite_%1</source>
        <translation>Incrustation %1</translation>
    </message>
    <message>
        <source>mask_texture_%1</source>
        <translation>Texture %1</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Effacer tout le contenu peint du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Adapter automatiquement les proportions de l&apos;image incrustée</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Horizontally</source>
        <translation>Retourner l&apos;image incrustée horizontalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Vertically</source>
        <translation>Retourner l&apos;image incrustée verticalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Répéter l&apos;image incrustée en mosaïque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Copier le masque dans le presse-papiers</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Inverser le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Charger un masque depuis un fichier</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Intensity</source>
        <translation>Intensité de l&apos;effet du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Coller le masque depuis le presse-papiers</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Supprimer ce masque avec tous ses paramètres</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Enregistrer le masque dans un fichier</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Annuler la dernière modification du masque</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>Opacité du masque</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Opacity</source>
        <translation>Opacité de l&apos;affichage du masque sur l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation>Couleur d&apos;affichage du masque</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Fermer les réglages locaux</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Peindre pour ajouter au masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Peindre pour ajouter au masque, sans dépasser l&apos;opacité réglée</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Peindre pour retirer du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Peindre pour retirer du masque, sans descendre sous l&apos;opacité réglée</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Peindre pour lisser le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Créer le masque en cliquant sur une couleur ou une luminosité de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Remplir tout le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>Pinceau normal qui agit sur toute sa surface</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Pinceau qui s&apos;arrête aux contours de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>Sélectionner les zones de couleur semblable</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Sélectionner les zones de luminosité semblable</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Size</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>Écart de couleur ou de luminosité toléré lors de la sélection</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Opacité du pinceau</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>Force avec laquelle le pinceau s&apos;arrête aux contours de l&apos;image</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Douceur du bord du pinceau</translation>
    </message>
</context>
<context>
    <name>CSePa_Painter</name>
    <message>
        <source>Selektives Malen</source>
        <translation>Réglages locaux</translation>
    </message>
    <message>
        <source>Die Vorschau konnte nicht berechnet werden: nicht genug Arbeitsspeicher.</source>
        <translation>L&apos;aperçu n&apos;a pas pu être calculé : mémoire vive insuffisante.</translation>
    </message>
    <message>
        <source>Die Vorschau konnte nicht berechnet werden.</source>
        <translation>L&apos;aperçu n&apos;a pas pu être calculé.</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Charger la base de textures</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Voulez-vous vraiment remplacer la base de textures actuelle ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Réinitialiser la base de textures</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser la base de textures actuelle ?</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation>Base de textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Database Controls</source>
        <translation>Gérer la base de textures utilisateur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation>Ouvrir une base de textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation>Enregistrer la base de textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation>Réinitialiser la base de textures</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Selector</source>
        <translation>Fermer le choix des textures</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>tooltip Selective Painter Window Texture Open Additional</source>
        <translation>Afficher d&apos;autres textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Additional</source>
        <translation>Masquer les textures supplémentaires</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation>Charger une texture depuis un fichier image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save</source>
        <translation>Enregistrer la texture dans un fichier</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation>Supprimer la texture</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>Gewichtung</source>
        <translation>Pondération</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation>Réglages locaux</translation>
    </message>
    <message>
        <source>Die Masken des selektiven Malens liegen in einer unbekannten Version vor (V%1.%2) und werden nicht geladen. Sie bleiben beim Speichern des Projekts erhalten.</source>
        <translation>Les masques des réglages locaux sont dans une version inconnue (V%1.%2) et ne sont pas chargés. Ils sont conservés lors de l&apos;enregistrement du projet.</translation>
    </message>
    <message>
        <source>%1: Die gespeicherte Größe passt nicht zum Bild (%2 x %3). Diese Masken des selektiven Malens werden nicht geladen:
%4</source>
        <translation type="vanished">%1 : la taille enregistrée ne correspond pas à l&apos;image (%2 x %3). Ces masques des réglages locaux ne sont pas chargés :
%4</translation>
    </message>
    <message>
        <source>Die Masken des selektiven Malens liegen in einer unbekannten Version vor (V%1.%2) und werden nicht geladen. Mit %3 MB sind sie zu groß, um beim Speichern des Projekts erhalten zu bleiben (höchstens %4 MB).</source>
        <translation>Les masques des réglages locaux sont dans une version inconnue (V%1.%2) et ne sont pas chargés. Avec %3 Mo, ils sont trop grands pour être conservés lors de l&apos;enregistrement du projet (%4 Mo au plus).</translation>
    </message>
    <message>
        <source>Die Masken des selektiven Malens in unbekannter Version (%1) konnten nicht übernommen werden: sie fehlen, sind nicht lesbar, größer als %2 MB oder umfassen mehr als %3 Dateien und Ordner. Das Projekt wird nicht gespeichert.</source>
        <translation>Les masques des réglages locaux dans une version inconnue (%1) n&apos;ont pas pu être conservés : ils sont absents, illisibles, plus grands que %2 Mo ou comptent plus de %3 fichiers et dossiers. Le projet n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>%1: Die Datei ist keine gewöhnliche Datei oder größer als %2 MB. Die Masken des selektiven Malens werden nicht geladen.</source>
        <translation>%1 : le fichier n&apos;est pas un fichier ordinaire ou dépasse %2 Mo. Les masques des réglages locaux ne sont pas chargés.</translation>
    </message>
    <message>
        <source>Nicht erhalten bleiben %1 Einträge, die weder Dateien noch Ordner sind: %2</source>
        <translation>%1 entrées qui ne sont ni des fichiers ni des dossiers ne sont pas conservées : %2</translation>
    </message>
    <message>
        <source>Die Masken des selektiven Malens liegen in einer unbekannten Version vor (V%1.%2) und werden nicht geladen. Mit mehr als %3 Dateien und Ordnern sind sie zu umfangreich, um beim Speichern des Projekts erhalten zu bleiben.</source>
        <translation>Les masques des réglages locaux sont dans une version inconnue (V%1.%2) et ne sont pas chargés. Avec plus de %3 fichiers et dossiers, ils sont trop volumineux pour être conservés lors de l&apos;enregistrement du projet.</translation>
    </message>
    <message>
        <source>Die gespeicherte Größe fehlt.</source>
        <translation>La taille enregistrée est absente.</translation>
    </message>
    <message>
        <source>Der gespeicherte Wert ist keine Größe.</source>
        <translation>La valeur enregistrée n&apos;est pas une taille.</translation>
    </message>
    <message>
        <source>Die gespeicherte Größe ist kleiner als 1 x 1.</source>
        <translation>La taille enregistrée est inférieure à 1 x 1.</translation>
    </message>
    <message>
        <source>Die gespeicherte Größe passt nicht zum Bild (%1 x %2).</source>
        <translation>La taille enregistrée ne correspond pas à l&apos;image (%1 x %2).</translation>
    </message>
    <message>
        <source>Die Datei fehlt.</source>
        <translation>Le fichier est introuvable.</translation>
    </message>
    <message>
        <source>Die Datei ist keine gewöhnliche Datei.</source>
        <translation>Le fichier n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelesen werden.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Die Datei passt mit %1 Bytes nicht zur gespeicherten Größe %2 x %3.</source>
        <translation>Avec %1 octets, le fichier ne correspond pas à la taille enregistrée %2 x %3.</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt.</source>
        <translation>Le fichier est endommagé.</translation>
    </message>
    <message>
        <source>%1: Diese Masken und Bilder des selektiven Malens werden nicht geladen:
%2</source>
        <translation>%1 : ces masques et images des réglages locaux ne sont pas chargés :
%2</translation>
    </message>
    <message>
        <source>Die Masken des selektiven Malens konnten nicht geschrieben werden: %1</source>
        <translation>Les masques de la peinture sélective n&apos;ont pas pu être écrits : %1</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Lecteur de séquences d&apos;images</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Fermer le lecteur de séquences</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Rétablir les réglages par défaut du lecteur</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Fondre en douceur les images successives au lieu de passer directement de l&apos;une à l&apos;autre</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Lancer ou interrompre la lecture</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Degré d&apos;affichage des images à travers leur carte de pondération</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Lire la séquence en aller-retour</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Lire la séquence en avant</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Lire la séquence en arrière</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Correction des rayures et défauts du capteur</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>Éléments généraux</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Zone sélectionnée</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Für dieses Bild reicht der Speicher nicht. Die Korrekturen bleiben unverändert.</source>
        <translation>La mémoire ne suffit pas pour cette image. Les corrections restent inchangées.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Unités de correction</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Supprimer la correction</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer la correction sélectionnée ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Supprimer toutes les corrections</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer toutes les corrections ?</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Rechercher la meilleure zone source pour la correction sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Supprimer la correction sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Supprimer toutes les corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Terminer et appliquer les corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Créer une nouvelle correction : cliquez ensuite sur le défaut dans l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Taille des nouvelles corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Rechercher de nouveau les zones sources de toutes les corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Afficher les zones sources et leurs liaisons</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Afficher les variations locales pour repérer les rayures et les poussières</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Afficher l&apos;image avec ou sans les corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Taille de la correction sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Intensité de l&apos;affichage des variations locales</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Facteur de zoom de l&apos;image</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Original Image FAMILY_BROVA</source>
        <translation>Image d&apos;origine</translation>
    </message>
    <message>
        <source>Compare Window Processed Image FAMILY_BROVA</source>
        <translation>Image traitée</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard</source>
        <translation>Rejeter</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Rejeter le résultat et conserver l&apos;image d&apos;origine</translation>
    </message>
    <message>
        <source>Compare Window Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Accepter le résultat et remplacer l&apos;image</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Afficher la vue d&apos;ensemble de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Afficher une fenêtre de zoom sous le pointeur de la souris</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Fenêtre de zoom centrée sur le pointeur de la souris</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Fenêtre de zoom à côté du pointeur de la souris</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Vue partagée : image traitée à gauche, image d&apos;origine à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Vue partagée : image d&apos;origine à gauche, image traitée à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Côte à côte : image traitée à gauche, image d&apos;origine à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Côte à côte : image d&apos;origine à gauche, image traitée à droite</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Choix des textures</translation>
    </message>
</context>
<context>
    <name>FilmTypes</name>
    <message>
        <source>Bleichbadüberbrückung</source>
        <translation>Sans blanchiment</translation>
    </message>
    <message>
        <source>Cross-Entwicklung</source>
        <translation>Traitement croisé</translation>
    </message>
    <message>
        <source>Diafilm kräftig</source>
        <translation>Diapositive intense</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrarouge</translation>
    </message>
    <message>
        <source>Schwarzweiß klassisch</source>
        <translation>Noir et blanc classique</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>Verblasster Sommer</source>
        <translation>Été délavé</translation>
    </message>
    <message>
        <source>Warmer Farbnegativfilm</source>
        <translation>Négatif couleur chaud</translation>
    </message>
    <message>
        <source>kein Filmtyp</source>
        <translation>Aucun type de film</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Effacer le champ</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über Brova Orvella</source>
        <translation>À propos de Zarn Orvella 2</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>BROVA About copyright text &amp; links</source>
        <translation>Retouche photographique HDR&lt;/H4&gt;&lt;p&gt;Aligner, fusionner, mapper les tons et finaliser des séries d&apos;expositions.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;CODE_HOMEPAGEURL&quot;&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>&lt;p&gt;Qt 6 &amp;#8211; The Qt Company and contributors (LGPL-3)&lt;br/&gt;FreeImage &amp;#8211; the FreeImage project (FIPL)&lt;br/&gt;LibRaw &amp;#8211; LibRaw LLC (LGPL-2.1)&lt;br/&gt;LibTIFF &amp;#8211; Sam Leffler, Silicon Graphics (libtiff licence)&lt;br/&gt;OpenCL ICD Loader &amp;#8211; Khronos Group (Apache-2.0)&lt;br/&gt;Breeze icons &amp;#8211; Uri Herrera and the KDE Visual Design Group (LGPL-3+)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;Les icônes sont sous licence GNU Lesser General Public License 3 ou ultérieure ; les bibliothèques sous leurs propres licences (voir les remerciements).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Navigateur de variantes</translation>
    </message>
    <message>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation>Appuyez sur [Suppr] pour retirer une variante</translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation>Compacter</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Retirer les variantes estompées et resserrer la grille</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Afficher de nouveau toutes les variantes</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Fermer le navigateur de variantes sans choisir de variante</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Système d&apos;exploitation</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Version du client</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Une grave erreur de mémoire s&apos;est produite</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Une grave erreur s&apos;est produite</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Un fichier de projet a été enregistré - ce projet sera chargé automatiquement au prochain démarrage normal du programme.</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>Brova Berechnung</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>Impossible de charger la série d&apos;expositions.</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Ouvrir comme projet</translation>
    </message>
    <message>
        <source>Belichtungsreihe deaktivieren</source>
        <translation>Désactiver la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe entfernen</source>
        <translation>Retirer la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Couper l&apos;image</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Coller l&apos;image</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer l&apos;image</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Déplacer l&apos;image dans une nouvelle série</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe brova</source>
        <translation>Série d&apos;expositions trouvée. Cochez-la pour l&apos;inclure dans le traitement par lots ; clic droit pour d&apos;autres commandes</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe brova Browser</source>
        <translation>Série d&apos;expositions trouvée. Double-cliquez sur l&apos;aperçu pour l&apos;ouvrir comme projet ; clic droit pour d&apos;autres commandes</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>abgeschlossen</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>temps restant estimé</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>seconde</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Mémoire vive insuffisante</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>n&apos;a pas pu être créé</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Veuillez choisir un dossier source et un dossier cible valides...</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>Le dossier source ne contient aucun fichier image.</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8 bits (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bits (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16 bits (*.png)</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16 bits (*.jp2)</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>OpenEXR (*.exr)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32 bits (*.tif32)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable Float Map 32 bits (*.pfm)</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Données sources</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Dossier source :</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Regroupement :</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Regroupement automatique</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images uniques</translation>
    </message>
    <message>
        <source>%1-Bilder Gruppierung</source>
        <translation>Groupes de %1 images</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Données de sortie</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Dossier cible :</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Format cible :</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>Filtre de fichiers</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>Type de fichier :</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>toutes les images</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>RAW d&apos;appareil photo</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Tif</source>
        <translation>TIF</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>HDR-Formate</source>
        <translation>Formats HDR</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>Filtre de texte :</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Algorithmus:</source>
        <translation>Algorithme :</translation>
    </message>
    <message>
        <source>PP Voreinstellung:</source>
        <translation>Post-traitement :</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>Optimisation automatique des images</translation>
    </message>
    <message>
        <source>Bildsequenzen</source>
        <translation>Séquences d&apos;images</translation>
    </message>
    <message>
        <source>Button alle Sequenzen aktivieren</source>
        <translation>Activer toutes les séquences</translation>
    </message>
    <message>
        <source>Button alle Sequenzen deaktivieren</source>
        <translation>Désactiver toutes les séquences</translation>
    </message>
    <message>
        <source>Button 1-Bild Sequenzen entfernen</source>
        <translation>Retirer les séquences d&apos;une image</translation>
    </message>
    <message>
        <source>Button selektierte einladen</source>
        <translation>Charger la sélection</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Bildsequenz-Browser</source>
        <translation>Navigateur de séquences</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext brova</source>
        <translation>Traitement par lots : choisissez un dossier source et un dossier cible, le regroupement des images en séquences, le format cible, l&apos;algorithme et le préréglage de post-traitement, puis lancez le calcul. Chaque séquence activée est fusionnée, traitée et enregistrée automatiquement.</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext brova</source>
        <translation>Navigateur de séquences : choisissez un dossier ; le programme y recherche les séquences d&apos;images et en affiche des aperçus. Sélectionnez une séquence et chargez-la pour la traiter.</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choisir le dossier source</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choisir le dossier cible</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine oder mehrere Dateien aus.</source>
        <translation>Veuillez sélectionner un ou plusieurs fichiers.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bildsequenzen werden erzeugt...</source>
        <translation>Création des aperçus des séquences trouvées...</translation>
    </message>
    <message>
        <source>Bildsequenzen anpassen oder Berechnung starten</source>
        <translation>Ajustez les séquences ou lancez le calcul</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Recherche d&apos;images terminée</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>démarrage...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Démarrer le traitement par lots</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Annulation en cours</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Recherche de fichiers dans le dossier source.</translation>
    </message>
    <message>
        <source>Order wird nach Bildsequenzen durchsucht...</source>
        <translation>Recherche de séquences d&apos;images dans le dossier...</translation>
    </message>
    <message>
        <source>1-Bild Sequenzen entfernen</source>
        <translation>Retirer les séquences ne comptant qu&apos;une seule image</translation>
    </message>
    <message>
        <source>Batch HDR Preset brova</source>
        <translation>Choisir l&apos;algorithme de fusion HDR</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Choisir le préréglage de post-traitement appliqué à chaque image</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Fermer le navigateur de séquences</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Rechercher aussi les images dans les sous-dossiers</translation>
    </message>
    <message>
        <source>Selektierte Bilder einladen</source>
        <translation>Charger les images sélectionnées comme série d&apos;expositions</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Choisir le format d&apos;enregistrement des images finales</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Annuler le traitement par lots</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les valeurs par défaut du traitement par lots</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Démarrer le traitement par lots</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choisir le dossier cible</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choisir le dossier source</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Choisir comment les images sont regroupées en séquences</translation>
    </message>
    <message>
        <source>alle Sequenzen aktivieren</source>
        <translation>Activer toutes les séquences</translation>
    </message>
    <message>
        <source>alle Sequenzen deaktivieren</source>
        <translation>Désactiver toutes les séquences</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Ne traiter que les fichiers de ce type</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Ne traiter que les fichiers dont le nom contient ce texte</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Optimiser automatiquement chaque image finale avec l&apos;assistant d&apos;optimisation</translation>
    </message>
    <message>
        <source>Im Quellordner wurde keine Bildsequenz gefunden.</source>
        <translation>Aucune séquence d&apos;images n&apos;a été trouvée dans le dossier source.</translation>
    </message>
    <message numerus="yes">
        <source>%n Bild(er) kleiner als %1 × %1 Pixel ausgelassen.</source>
        <translation>
            <numerusform>%n image de moins de %1 × %1 pixels ignorée.</numerusform>
            <numerusform>%n images de moins de %1 × %1 pixels ignorées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Der Quellordner %1 enthält mehr als %2 Einträge: nur %2 davon werden durchsucht.</source>
        <translation>Le dossier source %1 contient plus de %2 entrées : seules %2 d&apos;entre elles sont parcourues.</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Banc d&apos;essai</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>Taille du texte : petite</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>Taille du texte : normale</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>Taille du texte : grande</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>Taille du texte : très grande</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <translation>Taille du texte affiché</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Fermer le banc d&apos;essai</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>Ouvrir la position GPS dans Google Maps</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Affiche le lieu de prise de vue dans Google Maps</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Préréglages de pondération HDR</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Préréglages de pondération des expositions pour la fusion HDR</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Inclure ou exclure cette image de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget brova</source>
        <translation>Série d&apos;expositions. Activez ou désactivez les images, choisissez l&apos;image maître et ajustez la pondération et la valeur d&apos;exposition de chaque image.</translation>
    </message>
    <message numerus="yes">
        <source>Bildsequenz mit %n Bild(ern)</source>
        <translation>
            <numerusform>Séquence de %n image</numerusform>
            <numerusform>Séquence de %n images</numerusform>
        </translation>
    </message>
    <message>
        <source>Bildsequenz</source>
        <translation>Séquence d&apos;images</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Uniforme</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Concordance</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Luminance et concordance</translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthétique</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer l&apos;image</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Pondération globale</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Valeur d&apos;exposition</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild Brova</source>
        <translation>Image de cette exposition ; cliquez pour l&apos;afficher dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Valeur d&apos;exposition de l&apos;image synthétique, plus sombre ou plus claire</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild Brova</source>
        <translation>Carte de pondération de cette exposition ; cliquez pour l&apos;afficher. Les zones claires comptent davantage dans la fusion HDR</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsfarbe Brova</source>
        <translation>Couleur (rouge, vert ou bleu) qui représente cette exposition pour la peinture des pondérations ; cliquez pour l&apos;attribuer</translation>
    </message>
    <message>
        <source>tooltip Global weight brova slider</source>
        <translation>Pondération globale de cette exposition dans la fusion HDR</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Remplacer cette exposition par une image synthétique calculée à partir de l&apos;image maître</translation>
    </message>
</context>
<context>
    <name>HDRFileDialogs</name>
    <message>
        <source>%1 kann nicht gespeichert werden.</source>
        <translation>Impossible d&apos;enregistrer %1.</translation>
    </message>
    <message>
        <source>Ebenso ersetzt werden: %1</source>
        <translation>Seront également remplacés : %1</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Choisir un préréglage de dégradé</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Choisir ce dégradé</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>V</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulé</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Afficher l&apos;histogramme de la luminance</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Afficher l&apos;histogramme du canal rouge</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Afficher l&apos;histogramme du canal vert</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Afficher l&apos;histogramme du canal bleu</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Afficher l&apos;histogramme cumulé</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>History Viewer</source>
        <translation>Navigateur d&apos;historique</translation>
    </message>
    <message>
        <source>Tooltip Historyview Suchfilter</source>
        <translation>Filtrer les entrées de l&apos;historique par nom</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Afficher les images récemment utilisées</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Afficher les projets récemment utilisés</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>Période de l&apos;historique à afficher</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>aujourd&apos;hui</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 mois</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>tout</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Vider l&apos;historique</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>Supprimer définitivement toutes les entrées de l&apos;historique</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>Faire défiler automatiquement les entrées de l&apos;historique</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>Fermer le navigateur d&apos;historique</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Effacer l&apos;historique ?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Voulez-vous supprimer définitivement toutes les entrées de l&apos;historique ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>mégapixels</translation>
    </message>
    <message>
        <source>Bewegungssequenz mit %1 Bildern</source>
        <translation>Séquence de mouvement de %1 images</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Données de l&apos;appareil</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Ajouté le</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>aucune entrée trouvée</translation>
    </message>
    <message>
        <source>… und %1 weitere</source>
        <translation>… et %1 de plus</translation>
    </message>
    <message>
        <source>Der Verlauf konnte nicht ganz geleert werden; was sich nicht löschen ließ, bleibt:</source>
        <translation>L&apos;historique n&apos;a pas pu être entièrement vidé ; ce qui n&apos;a pas pu être supprimé est conservé :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>réduire</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>agrandir</translation>
    </message>
    <message>
        <source>Tooltip Brushtype</source>
        <translation>Forme du pinceau</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>Mpx</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen</source>
        <translation>Faire pivoter de 90° vers la gauche</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen</source>
        <translation>Faire pivoter de 90° vers la droite</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Recadrer la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Brushsize</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation>Activer/désactiver le calcul en temps réel</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Afficher les pixels écrêtés</translation>
    </message>
    <message>
        <source>Motion Map anzeigen</source>
        <translation>Afficher la carte des mouvements</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille réelle (100 %)</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Activer/désactiver l&apos;affichage lissé de haute qualité</translation>
    </message>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Activer/désactiver le mode aperçu</translation>
    </message>
    <message>
        <source>Weight blending</source>
        <translation>Affichage des pondérations</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Afficher/masquer les fonctions supplémentaires</translation>
    </message>
    <message>
        <source>full</source>
        <translation>complet</translation>
    </message>
    <message>
        <source>horizontal spiegeln</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>m_pWeightFullButton</source>
        <translation>Masquer les cartes de pondération dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>m_pWeightSlider</source>
        <translation>Intensité de l&apos;affichage des cartes de pondération sur l&apos;image</translation>
    </message>
    <message>
        <source>m_pWeightZeroButton</source>
        <translation>Afficher pleinement les cartes de pondération dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>neu berechnen</source>
        <translation>Recalculer</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>tooltip m_pBrushOpacitySlider</source>
        <translation>Opacité du pinceau : intensité de chaque coup de pinceau</translation>
    </message>
    <message>
        <source>tooltip m_pBrushSlider</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>vertikal spiegeln</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Stab</source>
        <translation>Bâton</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Triangle</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Informations</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Es ist kein Handbuch installiert.</source>
        <translation>Aucun manuel n&apos;est installé.</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Projet enregistré automatiquement</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>Un projet enregistré automatiquement a été trouvé. Voulez-vous le charger ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Enregistrer le projet sous...</translation>
    </message>
    <message>
        <source>Brova Orvella Start</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;center&gt;&lt;p&gt;&lt;img src=&quot;images\startup.png&quot;&gt;&lt;/p&gt;&lt;h2&gt;Bienvenue dans Zarn Orvella 2&lt;/h2&gt;&lt;p&gt;Ouvrez une photo ou une série d&apos;expositions depuis le menu &lt;b&gt;Fichier&lt;/b&gt;, ou déposez les images dans cette fenêtre.&lt;/p&gt;&lt;p&gt;Nouvelles et aide : &lt;a href=&quot;CODE_HOMEPAGEURL&quot;&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;&lt;/center&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>HomepageURL BROVA NORMAL</source>
        <translation>https://www.zarn-orvella.example/</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>Une nouvelle version est disponible</translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Cliquez sur le lien pour la télécharger</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation>Vous utilisez la version actuelle</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Information de mise à jour</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>App konnte nicht gestartet werden.</source>
        <translation>Impossible de lancer l&apos;application.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Brova-Orvella Projektdatei</source>
        <translation>Fichier de projet Zarn Orvella 2</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Das Projekt enthält ungespeicherte Änderungen. Beim Beenden werden alle Wiederherstellungspunkte gelöscht. Trotzdem beenden?</source>
        <translation>Le projet contient des modifications non enregistrées. En quittant, tous les points d&apos;annulation seront supprimés. Quitter quand même ?</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Ouvrir un projet...</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Ouvrir un exemple</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Bildsequenz laden...</source>
        <translation>Ouvrir une séquence d&apos;images...</translation>
    </message>
    <message>
        <source>Bildsequenz-Browser...</source>
        <translation>Navigateur de séquences...</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>Afficher l&apos;historique...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Enregistrer l&apos;image finale...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Imprimer l&apos;image finale...</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Copier l&apos;image finale dans le presse-papiers...</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;orvella&apos;-Produktfamilie.</source>
        <translation>Transfère l&apos;image actuelle vers l&apos;application choisie de la gamme « orvella ».</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;orvella&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Choisissez une application de la gamme « orvella » pour le transfert.</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Ouvrir l&apos;image finale dans un programme externe</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen...</source>
        <translation>Créer une série d&apos;expositions...</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Créer un point d&apos;annulation</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Restaurer un point d&apos;annulation</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Lecteur de séquences d&apos;images</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visionneuse panoramique</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Bildsequenz bearbeiten</source>
        <translation>Modifier la séquence d&apos;images</translation>
    </message>
    <message>
        <source>Gewichtungsmaps bearbeiten</source>
        <translation>Modifier les cartes de pondération</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Mappage des tons/post-traitement</translation>
    </message>
    <message>
        <source>RAW-Entwicklung brova...</source>
        <translation>Développement RAW...</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Réinitialiser les fenêtres</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation>Paramètres de calcul</translation>
    </message>
    <message>
        <source>Brova Orvella Homepage</source>
        <translation>Site web de Zarn Orvella 2</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Banc d&apos;essai</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Über Brova Orvella...</source>
        <translation>À propos de Zarn Orvella 2...</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Raccourcis clavier...</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>Formats RAW pris en charge...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Fenêtre d&apos;informations</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>EXIF</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Afficher/masquer l&apos;interface</translation>
    </message>
    <message>
        <source>StyleSheet %1</source>
        <translation>Style %1</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Style personnalisé</translation>
    </message>
    <message>
        <source>Fontsize %1</source>
        <translation>Taille de police %1</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Importer un module complémentaire</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Supprimer un module complémentaire</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Informations sur les modules complémentaires</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projets...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Taille de police...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Modules complémentaires</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Fonctions d&apos;image</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64 bits</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>Ce module complémentaire n&apos;est pas compatible avec</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>Ce module complémentaire nécessite au moins la version du programme</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Votre version du programme est</translation>
    </message>
    <message>
        <source>Das Addon nennt einen ungültigen Ordner- oder Dateinamen:</source>
        <translation>Le module complémentaire indique un nom de dossier ou de fichier non valide :</translation>
    </message>
    <message>
        <source>Das Addon konnte nicht importiert werden; es wurde nichts verändert.</source>
        <translation>Le module complémentaire n&apos;a pas pu être importé ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Module complémentaire importé</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>Le module complémentaire a été importé avec succès.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>REDÉMARRAGE nécessaire :</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>Pour utiliser le module complémentaire, fermez le programme puis relancez-le.</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>Aucun module complémentaire importé n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Voulez-vous vraiment supprimer le module complémentaire ?</translation>
    </message>
    <message>
        <source>Die Dateiliste des Addons fehlt oder ist unlesbar; es wurde nichts entfernt.</source>
        <translation>La liste des fichiers du module complémentaire est absente ou illisible ; rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Module complémentaire supprimé</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>Le module complémentaire a été supprimé avec succès.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>Cette modification prendra effet au prochain démarrage de l&apos;application.</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Informations sur le module complémentaire</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>Es ist keine Tiefenkarte vorhanden.</source>
        <translation>Aucune carte de profondeur n&apos;est disponible.</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MonImage</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Enregistrement de la carte de profondeur</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choisir le dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Créé avec</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Enregistrer la vidéo</translation>
    </message>
    <message>
        <source>Ungültige Werte für den VRML-Export.</source>
        <translation>Valeurs non valides pour l&apos;export VRML.</translation>
    </message>
    <message>
        <source>Zu wenig Speicher für den VRML-Export verfügbar.</source>
        <translation>Mémoire insuffisante pour l&apos;export VRML.</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>La zone choisie est plus petite que la taille minimale. Elle va être ajustée.</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Recadrage de l&apos;image</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Retournement de l&apos;image</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Rotation de l&apos;image</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Série d&apos;expositions</translation>
    </message>
    <message>
        <source>Brova-Stacking Algorithmen</source>
        <translation>Algorithmes de fusion HDR</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>Histogramme HDR</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Informations EXIF</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Chargement refusé</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>Impossible de charger de nouvelles images pendant un calcul.</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Le fichier n&apos;est pas une image</translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation>Ouvrir une séquence d&apos;images</translation>
    </message>
    <message>
        <source>Für eine korrekte Bewegungserkennung müssen mindestens drei Bilder geladen werden.</source>
        <translation>Pour une détection correcte des mouvements, au moins trois images doivent être chargées.</translation>
    </message>
    <message>
        <source>Es können maximal %1 Bilder geladen werden.</source>
        <translation>Vous pouvez charger %1 images au maximum.</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>La taille de l&apos;image ne peut pas être modifiée en mode plug-in de filtre.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>Impossible de charger de nouvelles images en mode plug-in de filtre.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Le traitement par lots ne peut pas être lancé en mode plug-in de filtre.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Les navigateurs d&apos;images ne sont pas disponibles en mode plug-in de filtre.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Les images du plug-in de filtre ne peuvent pas être chargées en mode autonome. Veuillez fermer le mode autonome.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>En mode plug-in de filtre, les images ne peuvent être envoyées qu&apos;au plug-in de filtre.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>brova orvella Einzelbild laden</source>
        <translation>Ouvrir une image unique</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Zeichenutensilien</source>
        <translation>Outils de dessin</translation>
    </message>
    <message>
        <source>Weightmaps löschen</source>
        <translation>Effacer les cartes de pondération</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment effacer les pondérations actuelles ?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur</source>
        <translation>Suppression automatique des fantômes</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und durch eine automatische Geisterbildkorrektur ersetzt werden?</source>
        <translation>Voulez-vous vraiment effacer les pondérations actuelles et les remplacer par une suppression automatique des fantômes ?</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calcul du post-traitement</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Fichiers de projet incomplets.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Fichiers de projet incompatibles.</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Restauration des points d&apos;annulation</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Projet non enregistré. Enregistrer ?</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Impossible d&apos;écraser le projet</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Les projets d&apos;exemple ne peuvent pas être écrasés.</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MonProjet</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>sera enregistré en .tif 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>sera enregistré en .png 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>sera enregistré en .jpg 8 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>sera enregistré en .tiff 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>sera enregistré en .png 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>sera enregistré en .jp2 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>sera enregistré en .ppm 16 bits.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>sera enregistré en HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>sera enregistré en OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>sera enregistré en .tif32 32 bits.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>sera enregistré en .pfm 32 bits.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Mémoire vive insuffisante pour l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Enregistrement réussi</translation>
    </message>
    <message>
        <source>Dateiformat wird nicht unterstützt:</source>
        <translation>Format de fichier non pris en charge :</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Mémoire vive insuffisante pour le recadrage de l&apos;image.</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Enregistrer l&apos;image finale</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Mode aperçu ! Recalculer avant l&apos;envoi ?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Mode aperçu ! Recalculer ?</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Préparation de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Mémoire vive insuffisante.</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Enregistrer le fichier de courbe</translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation>Ma courbe</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Fichier de courbe</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Ouvrir un fichier de courbe</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Export impossible</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Les projets d&apos;exemple ne peuvent pas être exportés.</translation>
    </message>
    <message>
        <source>Der Zielordner des Filter-Plugins fehlt.</source>
        <translation>Le dossier cible du plug-in de filtre est introuvable.</translation>
    </message>
    <message>
        <source>Der Dateiname des Filter-Plugins ist ungültig.</source>
        <translation>Le nom de fichier du plug-in de filtre n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Der Exportordner ist kein Ordner: </source>
        <translation>Le dossier d&apos;export n&apos;est pas un dossier : </translation>
    </message>
    <message>
        <source>Der Exportordner konnte nicht angelegt werden: </source>
        <translation>Impossible de créer le dossier d&apos;export : </translation>
    </message>
    <message>
        <source>Es gibt keinen Ordner für das Ergebnisbild.</source>
        <translation>Il n&apos;y a aucun dossier pour l&apos;image finale.</translation>
    </message>
    <message>
        <source>Das Ergebnisbild konnte nicht gespeichert werden: </source>
        <translation>Impossible d&apos;enregistrer l&apos;image finale : </translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporter la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Ouverture automatique</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Ouvrir la série d&apos;expositions créée dans votre éditeur externe ?</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Enregistrement du masque</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Mémoire vive insuffisante pour l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Bildsequenz exportieren</source>
        <translation>Exporter la séquence d&apos;images</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Export de la série d&apos;expositions.</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Mémoire insuffisante pour l&apos;image empilée</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Mémoire insuffisante pour le calcul des images</translation>
    </message>
    <message>
        <source>Es konnte kein Bild zum Stapeln verrechnet werden.</source>
        <translation>Aucune image n&apos;a pu être calculée pour l&apos;empilement.</translation>
    </message>
    <message>
        <source>Gestapeltes Bild einladen</source>
        <translation>Charger l&apos;image empilée</translation>
    </message>
    <message>
        <source>Wollen Sie das gestapelte Ergebnisbild einladen?</source>
        <translation>Voulez-vous charger l&apos;image empilée ?</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>Enregistrer l&apos;image empilée</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Couleur du cadre : ambiance</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Couleur du cadre : carte grise</translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation>Réinitialiser l&apos;interface</translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Rétablir tous les paramètres de l&apos;interface par défaut ?</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Réinitialiser les paramètres de calcul</translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Rétablir tous les paramètres de calcul par défaut ?</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>https://www.zarn-orvella.example/</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Espace pour les annulations</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Il reste peu d&apos;espace pour de nouveaux points d&apos;annulation. Voulez-vous nettoyer automatiquement les points d&apos;annulation ?</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Enregistrer la texture comme fichier image</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Ouvrir une base de textures</translation>
    </message>
    <message>
        <source>Texture Database (*.tdb)</source>
        <translation>Base de textures (*.tdb)</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Enregistrer la base de textures</translation>
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation>Ma base de textures</translation>
    </message>
    <message>
        <source>BIASframes auswählen</source>
        <translation>Choisir les images bias</translation>
    </message>
    <message>
        <source>Masterbias</source>
        <translation>Bias maître</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>Choisir les images dark</translation>
    </message>
    <message>
        <source>Masterdark</source>
        <translation>Dark maître</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>Choisir les images flat</translation>
    </message>
    <message>
        <source>Masterflat</source>
        <translation>Flat maître</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>Choisir les images light</translation>
    </message>
    <message>
        <source>Masterlight</source>
        <translation>Light maître</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Module complémentaire</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>Désactivation</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>REDÉMARRAGE nécessaire</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>nécessite</translation>
    </message>
    <message>
        <source>paintBrushAct</source>
        <translation>Pinceau : augmenter la pondération de l&apos;image choisie</translation>
    </message>
    <message>
        <source>paintColorBlueAct</source>
        <translation>Peindre la pondération de l&apos;image marquée en bleu</translation>
    </message>
    <message>
        <source>paintColorGreenAct</source>
        <translation>Peindre la pondération de l&apos;image marquée en vert</translation>
    </message>
    <message>
        <source>paintColorRedAct</source>
        <translation>Peindre la pondération de l&apos;image marquée en rouge</translation>
    </message>
    <message>
        <source>paintEraseAct</source>
        <translation>Gomme : réduire la pondération de l&apos;image choisie</translation>
    </message>
    <message>
        <source>paintFlatAct</source>
        <translation>Aplanir : remettre à zéro la pondération manuelle sous le pinceau</translation>
    </message>
    <message>
        <source>paintFullDeGhostAct</source>
        <translation>Remplacer les pondérations manuelles par une suppression automatique des fantômes</translation>
    </message>
    <message>
        <source>paintFullEraseAct</source>
        <translation>Effacer toutes les pondérations manuelles</translation>
    </message>
    <message>
        <source>paintSizeLargeAct</source>
        <translation>Grand pinceau</translation>
    </message>
    <message>
        <source>paintSizeMediumAct</source>
        <translation>Pinceau moyen</translation>
    </message>
    <message>
        <source>paintSizeMediumLargeAct</source>
        <translation>Pinceau moyen à grand</translation>
    </message>
    <message>
        <source>paintSizeSmallAct</source>
        <translation>Petit pinceau</translation>
    </message>
    <message>
        <source>paintSizeSmallMediumAct</source>
        <translation>Pinceau petit à moyen</translation>
    </message>
    <message>
        <source>paintSoftenAct</source>
        <translation>Adoucir : lisser la pondération sous le pinceau</translation>
    </message>
    <message>
        <source>paintStampAct</source>
        <translation>Tampon : la pondération ajoutée à l&apos;image choisie est retirée des autres images</translation>
    </message>
    <message>
        <source>painter Panorama Mode</source>
        <translation>Mode panorama 360° : le pinceau continue au-delà des bords gauche et droit</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>des fichiers modifiés ont été détectés.</translation>
    </message>
    <message>
        <source>Die Projektdatei %1 kann nicht geöffnet werden.</source>
        <translation>Le fichier de projet %1 ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist %2 Bytes lang, länger als das Programm sie schreibt (höchstens %3 Bytes).</source>
        <translation>Le fichier %1 fait %2 octets, plus que ce que le programme y écrit (%3 octets au plus).</translation>
    </message>
    <message>
        <source>Die Datei %1 neben dem Projekt stammt nicht von einem Speichern des Programms. Sie bleibt unverändert; solange sie dort liegt, kann das Projekt nicht gespeichert werden.</source>
        <translation type="vanished">Le fichier %1 à côté du projet ne provient pas d&apos;un enregistrement du programme. Il reste inchangé ; tant qu&apos;il s&apos;y trouve, le projet ne peut pas être enregistré.</translation>
    </message>
    <message>
        <source>Der Undo-Punkt %1 hält mehr, als das Programm in einen Undo-Punkt schreibt (höchstens %2 MB in %3 Dateien und Ordnern).</source>
        <translation>Le point d&apos;annulation %1 contient plus que ce que le programme écrit dans un point d&apos;annulation (%2 Mo au plus dans %3 fichiers et dossiers).</translation>
    </message>
    <message>
        <source>Der Ordner %1 neben dem Projekt stammt nicht von einem Speichern des Programms. Er bleibt unverändert.</source>
        <translation>Le dossier %1 à côté du projet ne provient pas d&apos;un enregistrement du programme. Il reste inchangé.</translation>
    </message>
    <message>
        <source>Die Datei %1 neben dem Projekt stammt nicht von einem Speichern des Programms. Sie bleibt unverändert.</source>
        <translation>Le fichier %1 à côté du projet ne provient pas d&apos;un enregistrement du programme. Il reste inchangé.</translation>
    </message>
    <message>
        <source>Beim Speichern blieb %1 zurück und konnte nicht entfernt werden: %2. Das nächste Speichern versucht es erneut; es kann auch von Hand gelöscht werden.</source>
        <translation>L&apos;enregistrement a laissé %1 et n&apos;a pas pu le supprimer : %2. Le prochain enregistrement réessaiera ; il peut aussi être supprimé à la main.</translation>
    </message>
    <message>
        <source>Keine Schreibberechtigung für den Ordner %1: das Projekt kann dort nicht gespeichert werden.</source>
        <translation>Pas d&apos;autorisation d&apos;écriture pour le dossier %1 : le projet ne peut pas y être enregistré.</translation>
    </message>
    <message>
        <source>Der Undo-Punkt %1 wird nicht übernommen: die Datei %2 darin ist %3 Bytes lang, länger als das Programm sie schreibt (höchstens %4 Bytes).</source>
        <translation>Le point d&apos;annulation %1 n&apos;est pas repris : son fichier %2 fait %3 octets, plus que ce que le programme y écrit (%4 octets au plus).</translation>
    </message>
    <message>
        <source>Der Undo-Punkt %1 wird nicht übernommen: sein Projekt passt nicht zu seinen Dateien (%2).</source>
        <translation>Le point d&apos;annulation %1 n&apos;est pas repris : son projet ne correspond pas à ses fichiers (%2).</translation>
    </message>
    <message>
        <source>Der Undo-Punkt %1 wird nicht übernommen: er ist kein Ordner, sondern eine Verknüpfung oder eine Datei.</source>
        <translation>Le point d&apos;annulation %1 n&apos;est pas repris : ce n&apos;est pas un dossier, mais un lien ou un fichier.</translation>
    </message>
    <message>
        <source>Der Undo-Punkt %1 wird nicht übernommen: sein Projekt %2 fehlt oder ist keine Projektdatei, wie das Programm sie in einen Undo-Punkt schreibt.</source>
        <translation>Le point d&apos;annulation %1 n&apos;est pas repris : son projet %2 manque ou n&apos;est pas un fichier de projet tel que le programme en écrit dans un point d&apos;annulation.</translation>
    </message>
    <message>
        <source>Der Undo-Punkt %1 wird nicht übernommen: sein Projekt gehört zu einem Bild von %2 x %3 Pixeln, das Projekt zu einem von %4 x %5 Pixeln.</source>
        <translation>Le point d&apos;annulation %1 n&apos;est pas repris : son projet appartient à une image de %2 x %3 pixels, le projet à une image de %4 x %5 pixels.</translation>
    </message>
    <message>
        <source>Der Undo-Punkt %1 wird nicht übernommen: eine Zeitleiste übernimmt das Programm mit höchstens %2 Undo-Punkten.</source>
        <translation>Le point d&apos;annulation %1 n&apos;est pas repris : le programme reprend une chronologie de %2 points d&apos;annulation au plus.</translation>
    </message>
    <message>
        <source>Der Undo-Punkt %1 wird nicht übernommen: er hält %2 MB, auf dem Laufwerk von %3 sind noch %4 MB frei.</source>
        <translation>Le point d&apos;annulation %1 n&apos;est pas repris : il contient %2 Mo, et il ne reste que %4 Mo libres sur le lecteur de %3.</translation>
    </message>
    <message>
        <source>Aus dem Undo-Punkt %1 wird nicht übernommen, was das Programm nicht in einen Undo-Punkt schreibt (%2 Einträge): %3</source>
        <translation>Non repris du point d&apos;annulation %1, car le programme ne l&apos;écrit pas dans un point d&apos;annulation (%2 entrées) : %3</translation>
    </message>
    <message>
        <source>Der Undo-Punkt %1 wird nicht übernommen: mit ihm hielte die Zeitleiste %2 MB, mehr als %3 Undo-Punkte dieses Projekts halten können (höchstens %4 MB).</source>
        <translation>Le point d&apos;annulation %1 n&apos;est pas repris : avec lui, la chronologie contiendrait %2 Mo, plus que ce que %3 points d&apos;annulation de ce projet peuvent contenir (%4 Mo au plus).</translation>
    </message>
    <message>
        <source>Der Undo-Punkt %1 konnte nicht übernommen werden: %2</source>
        <translation>Le point d&apos;annulation %1 n&apos;a pas pu être repris : %2</translation>
    </message>
    <message>
        <source>Ein unterbrochenes Speichern kann nicht abgeschlossen werden: %1. Was es hinterließ, bleibt unverändert (%2); das Projekt wird ohne es geöffnet und gespeichert.</source>
        <translation>Un enregistrement interrompu ne peut pas être achevé : %1. Ce qu&apos;il a laissé reste inchangé (%2) ; le projet est ouvert et enregistré sans cela.</translation>
    </message>
    <message>
        <source>Ein anderes Fenster speichert dieses Projekt gerade; das Speichern beginnt, sobald jenes fertig ist.</source>
        <translation>Une autre fenêtre enregistre ce projet en ce moment ; l&apos;enregistrement commence dès qu&apos;elle a terminé.</translation>
    </message>
    <message>
        <source>Der Eintrag im Verlauf konnte nicht gespeichert werden:</source>
        <translation>L&apos;entrée de l&apos;historique n&apos;a pas pu être enregistrée :</translation>
    </message>
    <message>
        <source>%1 konnte nicht gelesen werden (%2). Es bleibt, wie es ist; das nächste Öffnen oder Speichern des Projekts sieht es erneut an.</source>
        <translation>%1 n&apos;a pas pu être lu (%2). Il reste tel quel ; la prochaine ouverture ou le prochain enregistrement du projet l&apos;examinera de nouveau.</translation>
    </message>
    <message>
        <source>Beim Speichern blieb %1 zurück: %2. Darin liegen noch Ihre Dateien oder Ordner %3. Bitte verschieben Sie sie an einen anderen Ort, bevor Sie den Ordner löschen; das nächste Speichern entfernt ihn dann selbst.</source>
        <translation>L&apos;enregistrement a laissé %1 : %2. Vos fichiers ou dossiers %3 s&apos;y trouvent encore. Veuillez les déplacer ailleurs avant de supprimer le dossier ; le prochain enregistrement le supprimera alors de lui-même.</translation>
    </message>
    <message>
        <source>Ein anderes Programm hält den Ordner des Projekts gesperrt; das Projekt wird geöffnet, sobald er frei ist.</source>
        <translation>Un autre programme tient le dossier du projet verrouillé ; le projet s&apos;ouvrira dès qu&apos;il sera libre.</translation>
    </message>
    <message>
        <source>Ein anderes Fenster speichert dieses Projekt gerade; es wird geöffnet, sobald jenes fertig ist.</source>
        <translation>Une autre fenêtre enregistre ce projet en ce moment ; il s&apos;ouvrira dès qu&apos;elle aura terminé.</translation>
    </message>
    <message>
        <source>Ein anderes Programm hält den Ordner des Projekts gesperrt; das Speichern beginnt, sobald er frei ist.</source>
        <translation>Un autre programme tient le dossier du projet verrouillé ; l&apos;enregistrement commence dès qu&apos;il sera libre.</translation>
    </message>
    <message>
        <source>Das Speichern wurde abgebrochen; das Projekt ist nicht gespeichert.</source>
        <translation>L&apos;enregistrement a été annulé ; le projet n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>Das Programm schließt gerade ein unterbrochenes Speichern dieses Projekts ab; das Projekt wird geöffnet, sobald das geschehen ist.</source>
        <translation>Le programme est en train de terminer un enregistrement interrompu de ce projet ; le projet s&apos;ouvrira dès que ce sera fait.</translation>
    </message>
    <message>
        <source>Das Programm schließt gerade ein unterbrochenes Speichern dieses Projekts ab; das Speichern beginnt, sobald das geschehen ist.</source>
        <translation>Le programme est en train de terminer un enregistrement interrompu de ce projet ; l&apos;enregistrement commence dès que ce sera fait.</translation>
    </message>
    <message>
        <source>Das Vorschaubild des Eintrags im Verlauf konnte nicht gespeichert werden; der Eintrag bleibt ohne Bild:</source>
        <translation>La vignette de l&apos;entrée de l&apos;historique n&apos;a pas pu être enregistrée ; l&apos;entrée reste sans image :</translation>
    </message>
    <message>
        <source>die Bildbibliothek konnte das Bild nicht schreiben</source>
        <translation>la bibliothèque d&apos;images n&apos;a pas pu écrire l&apos;image</translation>
    </message>
    <message>
        <source>die EXIF-Daten konnten nicht angefügt werden</source>
        <translation>les données EXIF n&apos;ont pas pu être ajoutées</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDR Preset custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemove Durchschintt</source>
        <translation>Retirer les détails : moyenne</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMultiMedian scharf</source>
        <translation>Retirer les détails : multi-médiane, net</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMultiMedian normal</source>
        <translation>Retirer les détails : multi-médiane, normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMultiMedian weich</source>
        <translation>Retirer les détails : multi-médiane, doux</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>Retirer les détails : médiane, net</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>Retirer les détails : médiane, normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>Retirer les détails : médiane, doux</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveRGBMedian scharf</source>
        <translation>Retirer les détails : médiane RVB, net</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveRGBMedian normal</source>
        <translation>Retirer les détails : médiane RVB, normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveRGBMedian weich</source>
        <translation>Retirer les détails : médiane RVB, doux</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveLumBubble scharf</source>
        <translation>Retirer les détails : bulles de luminance, net</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveLumBubble normal</source>
        <translation>Retirer les détails : bulles de luminance, normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveLumBubble weich</source>
        <translation>Retirer les détails : bulles de luminance, doux</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveSimpleMedian scharf</source>
        <translation>Retirer les détails : médiane simple, net</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveSimpleMedian normal</source>
        <translation>Retirer les détails : médiane simple, normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveSimpleMedian weich</source>
        <translation>Retirer les détails : médiane simple, doux</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveSigma scharf</source>
        <translation>Retirer les détails : sigma, net</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveSigma normal</source>
        <translation>Retirer les détails : sigma, normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveSigma weich</source>
        <translation>Retirer les détails : sigma, doux</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>Révéler les détails : luminance, net</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>Révéler les détails : luminance, normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>Révéler les détails : luminance, doux</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealDark scharf</source>
        <translation>Révéler les détails : tons sombres, net</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealDark normal</source>
        <translation>Révéler les détails : tons sombres, normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealDark weich</source>
        <translation>Révéler les détails : tons sombres, doux</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealBright scharf</source>
        <translation>Révéler les détails : tons clairs, net</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealBright normal</source>
        <translation>Révéler les détails : tons clairs, normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealBright weich</source>
        <translation>Révéler les détails : tons clairs, doux</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealSatMax scharf</source>
        <translation>Révéler les détails : saturation max., net</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealSatMax normal</source>
        <translation>Révéler les détails : saturation max., normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealSatMax weich</source>
        <translation>Révéler les détails : saturation max., doux</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget brova</source>
        <translation>Fusion HDR. La série d&apos;expositions est fusionnée en une image HDR. Choisissez ici la méthode, la suppression des fantômes et la dynamique HDR.</translation>
    </message>
    <message>
        <source>Bewegungs-Fusions Profile</source>
        <translation>Profils de fusion des mouvements</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Combobox</source>
        <translation>Choisir un profil de fusion enregistré</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Save Button</source>
        <translation>Enregistrer les paramètres actuels comme profil de fusion</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Delete Button</source>
        <translation>Supprimer le profil de fusion choisi</translation>
    </message>
    <message>
        <source>Profil importieren</source>
        <translation>Importer un profil</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Import Button</source>
        <translation>Importer des profils de fusion depuis des fichiers</translation>
    </message>
    <message>
        <source>Profil exportieren</source>
        <translation>Exporter le profil</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Export Button</source>
        <translation>Exporter le profil de fusion choisi dans un fichier</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>Méthode HDR</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>Méthode de fusion de la série d&apos;expositions en image HDR</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>Fusion HDR standard en 32 bits</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Fusion Ultra HDR en 64 bits pour une dynamique maximale</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Scénario</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Métrique : lumière du jour</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Métrique : paysage</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Métrique : heure bleue</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Métrique : architecture</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Métrique : intérieur</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Métrique : photo de nuit</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Métrique : intérieur &amp; extérieur</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>Choisissez le type de scène pour adapter la pondération des expositions</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Fusion discrète (standard)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Fusion intégrale (Ultra HDR)</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Choisir la méthode de fusion des expositions</translation>
    </message>
    <message>
        <source>Fusion Sums Groupbox</source>
        <translation>Sommes de fusion</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Groupbox</source>
        <translation>Manière dont les expositions sont additionnées lors de la fusion</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Squared</source>
        <translation>Pondérer les expositions au carré</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Cubed</source>
        <translation>Pondérer les expositions au cube</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Infinity</source>
        <translation>Ne retenir que l&apos;exposition la mieux exposée pour chaque pixel</translation>
    </message>
    <message>
        <source>tooltip Fusion Razor Sharp</source>
        <translation>Fusion très nette qui préserve les détails les plus fins</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>Préréglages HDR</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Préréglages de fusion HDR pour la réduction ou la révélation des détails</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Lissage des cartes de pondération de la fusion HDR</translation>
    </message>
    <message>
        <source>Schwarz-Weißpunkt Methode</source>
        <translation>Méthode du point noir et du point blanc</translation>
    </message>
    <message>
        <source>Tooltip HDR BW Groupbox</source>
        <translation>Détermination automatique du point noir et du point blanc de l&apos;image HDR</translation>
    </message>
    <message>
        <source>gewogener Schwarz-Weißpunkt</source>
        <translation>Points noir et blanc pondérés</translation>
    </message>
    <message>
        <source>Tooltip HDR BW Checkbox</source>
        <translation>Calculer le point noir et le point blanc en pondérant toute l&apos;image</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Suppression des fantômes</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Supprime les fantômes causés par des objets en mouvement entre les expositions</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Détection locale des fantômes</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Détecter les fantômes localement, zone par zone, plutôt que sur toute l&apos;image</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paysage/ciel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Rues/bâtiments</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Personnes/animaux</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Voitures/feu</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Type de scène pour la détection locale des fantômes</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Intensité de la suppression des fantômes</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Netteté des transitions de la suppression des fantômes</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama 360°</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Traiter l&apos;image comme un panorama à 360° dont les bords gauche et droit se rejoignent</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Inverser la carte de profondeur</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Inverser les zones proches et lointaines de la carte de profondeur</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Lissage de la carte de profondeur</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Lissage de la carte de profondeur</translation>
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation>Érosion de la carte de profondeur</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation>Réduit les bords des zones de la carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Enregistrer la carte de profondeur dans un fichier image</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>Dynamique HDR</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Compression de la dynamique de l&apos;image HDR</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>Contrasté</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Régler automatiquement la dynamique pour un contraste élevé</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Régler automatiquement la dynamique optimale</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Compressé</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Régler automatiquement la dynamique pour une image fortement compressée</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>Courbe de la dynamique HDR appliquée à l&apos;image</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Plage dynamique conservée lors de la dernière fusion HDR, en rapport de contraste et en IL</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>Activer la suppression automatique des fantômes ?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Voulez-vous vraiment supprimer les pondérations actuelles et activer la suppression automatique des fantômes ?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>Désactiver la suppression automatique des fantômes ?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Voulez-vous vraiment supprimer les pondérations actuelles et désactiver la suppression des fantômes ?</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>Optimisation de la dynamique HDR</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Il est recommandé d&apos;effectuer l&apos;optimisation de la dynamique HDR en mode aperçu. Voulez-vous l&apos;activer pendant ce temps ?</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Exporter -&gt; Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Terminer le traitement et transmettre l&apos;image à Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Exporter -&gt; Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Terminer le traitement et transmettre l&apos;image à Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Exporter -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Terminer le traitement et transmettre l&apos;image à Photoshop Elements</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Annuler l&apos;exportation et revenir au programme</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>personnalisé</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>très doux</translation>
    </message>
    <message>
        <source>Brova Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Profil nicht gespeichert</source>
        <translation>Profil non enregistré</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht geschrieben werden:</source>
        <translation>Impossible d&apos;écrire le profil :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Profil auswählen</source>
        <translation>Choisir un profil</translation>
    </message>
    <message>
        <source>Neues Profil</source>
        <translation>Nouveau profil</translation>
    </message>
    <message>
        <source>Profilme benennen</source>
        <translation>Nommer le profil</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Profil-Namen:</source>
        <translation>Donnez un nom au profil :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keine Profile aktiv</source>
        <translation>Aucun profil actif</translation>
    </message>
    <message>
        <source>Es ist kein Profil zum Löschen aktiviert.</source>
        <translation>Aucun profil n&apos;est sélectionné pour la suppression.</translation>
    </message>
    <message>
        <source>Löschen eines Profiles</source>
        <translation>Suppression d&apos;un profil</translation>
    </message>
    <message>
        <source>Wollen Sie das Profil &apos;%1&apos; löschen?</source>
        <translation>Voulez-vous supprimer le profil « %1 » ?</translation>
    </message>
    <message>
        <source>Profil nicht gelöscht</source>
        <translation>Profil non supprimé</translation>
    </message>
    <message>
        <source>Das Profil &apos;%1&apos; konnte nicht gelöscht werden.</source>
        <translation>Impossible de supprimer le profil « %1 ».</translation>
    </message>
    <message>
        <source>Fehlercode</source>
        <translation>Code d&apos;erreur</translation>
    </message>
    <message>
        <source>Profil existiert bereits</source>
        <translation>Le profil existe déjà</translation>
    </message>
    <message>
        <source>Kopieren fehlgeschlagen</source>
        <translation>Échec de la copie</translation>
    </message>
    <message>
        <source>Importierte Profile</source>
        <translation>Profils importés</translation>
    </message>
    <message>
        <source>Nicht importierte Profile</source>
        <translation>Profils non importés</translation>
    </message>
    <message>
        <source>Profile importieren</source>
        <translation>Importer des profils</translation>
    </message>
    <message>
        <source>FusionProfile Import Messagetitle</source>
        <translation>Importation des profils de fusion</translation>
    </message>
    <message>
        <source>Keine Profil aktiv</source>
        <translation>Aucun profil actif</translation>
    </message>
    <message>
        <source>Es ist kein Profil zum Export aktiviert.</source>
        <translation>Aucun profil n&apos;est sélectionné pour l&apos;exportation.</translation>
    </message>
    <message>
        <source>MyProfile</source>
        <translation>MonProfil</translation>
    </message>
    <message>
        <source>FusionProfile exportieren</source>
        <translation>Exporter le profil de fusion</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Profile nicht lesbar: %1</source>
        <translation>Profils illisibles : %1</translation>
    </message>
    <message>
        <source>Profil nicht lesbar</source>
        <translation>Profil illisible</translation>
    </message>
    <message>
        <source>Das Profil %1 konnte nicht gelesen werden; die Einstellungen bleiben unverändert.</source>
        <translation>Le profil %1 n&apos;a pas pu être lu ; les paramètres restent inchangés.</translation>
    </message>
    <message>
        <source>Kein Name vor der Endung</source>
        <translation>Aucun nom avant l&apos;extension</translation>
    </message>
    <message>
        <source>Name beginnt mit einem Punkt</source>
        <translation>Le nom commence par un point</translation>
    </message>
    <message numerus="yes">
        <source>%n Profil(e) konnte(n) nicht gelesen werden:</source>
        <translation>
            <numerusform>%n profil n&apos;a pas pu être lu :</numerusform>
            <numerusform>%n profils n&apos;ont pas pu être lus :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>DetRemove Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>DetRemove Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Detail Bubble Lum</source>
        <translation>Détails : bulles de luminance</translation>
    </message>
    <message>
        <source>Detail Median</source>
        <translation>Détails : médiane</translation>
    </message>
    <message>
        <source>Detail Median Multi</source>
        <translation>Détails : multi-médiane</translation>
    </message>
    <message>
        <source>Detail Median RGB</source>
        <translation>Détails : médiane RVB</translation>
    </message>
    <message>
        <source>Detail Sigma</source>
        <translation>Détails : sigma</translation>
    </message>
    <message>
        <source>Detail Simple Median</source>
        <translation>Détails : médiane simple</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Langzeitbelichtung</source>
        <translation>Pose longue</translation>
    </message>
    <message>
        <source>Sortierklassen</source>
        <translation>Classes de tri</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>tooltip DetRemove Glättung</source>
        <translation>Lissage des transitions entre les zones reprises de différentes images</translation>
    </message>
    <message>
        <source>tooltip DetRemove Radius</source>
        <translation>Taille de la zone comparée autour de chaque pixel pour détecter les éléments en mouvement</translation>
    </message>
    <message>
        <source>tooltip Detail Tonwertkompression</source>
        <translation>Compression des tons moyens avant la comparaison des images</translation>
    </message>
    <message>
        <source>tooltip Sortierklassen</source>
        <translation>Finesse de la comparaison des luminosités : plus la valeur est élevée, plus les écarts tolérés sont faibles</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelDetailLumBubble</source>
        <translation>Retire les éléments en mouvement : garde les images dont la luminance concorde avec le plus grand nombre d&apos;autres images</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelDetailMedian</source>
        <translation>Retire les éléments en mouvement : garde en chaque point le plus grand groupe d&apos;images de luminosité semblable</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelDetailMultiMedian</source>
        <translation>Retire les éléments en mouvement : compare séparément les canaux rouge, vert et bleu</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelDetailRGBMedian</source>
        <translation>Retire les éléments en mouvement : compare ensemble la luminosité et les couleurs</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelDetailSigma</source>
        <translation>Retire les éléments en mouvement : garde les images proches de la moyenne de la série</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelDetailSimpleMedian</source>
        <translation>Retire les éléments en mouvement : garde en chaque point l&apos;image de luminosité médiane</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelHDRaverage</source>
        <translation>Fusionne toutes les images avec la même pondération, comme une pose longue</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Éditeur d&apos;images</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Éditeur d&apos;images CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Éditeur d&apos;images LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Éditeur d&apos;images ELE11</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Dossiers par défaut</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Séries d&apos;expositions</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images uniques</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Images finales</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Dossier proposé par défaut pour ouvrir et enregistrer les projets</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Dossier proposé par défaut pour charger les séries d&apos;expositions</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Dossier proposé par défaut pour charger les images uniques</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Dossier proposé par défaut pour enregistrer les images finales</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Dossier proposé par défaut pour importer et exporter les préréglages</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Options gamma</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>Valeur gamma HDR</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma appliqué aux images HDR enregistrées dans un format à virgule flottante</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Utilisé uniquement pour les formats d&apos;image à virgule flottante.</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>Gamma HDR dans l&apos;affichage</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Applique aussi le gamma HDR à l&apos;affichage des images HDR</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Langue de l&apos;interface</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Nécessite un redémarrage du programme.</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>Accélération GPU</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Utiliser OpenCL</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Activer/désactiver le calcul OpenCL sur la carte graphique</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL non disponible</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Info-bulles</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Activer les info-bulles</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Activer/désactiver les info-bulles</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Affichage de la progression</translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation>Barre de progression :</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>Indique quand la fenêtre de progression apparaît pendant les calculs longs</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>Après 1/2 seconde</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>Après 1 seconde</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Niveau de compression des fichiers de projet : plus il est élevé, plus les fichiers sont petits et l&apos;enregistrement long</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Enregistrer les niveaux d&apos;annulation dans les projets</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Enregistre aussi les points d&apos;annulation de la chronologie dans le fichier de projet</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>Annulations max.</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Nombre maximal de points d&apos;annulation conservés</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>illimité</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>Espace disque libre minimal</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> Go</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Espace disque qui doit rester libre ; en dessous, le programme propose de nettoyer les points d&apos;annulation</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Taille de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Taille de l&apos;aperçu</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>1:1 pixel</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Calcule l&apos;aperçu en taille réelle, pixel pour pixel (plus lent)</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Calcule l&apos;aperçu à taille réduite pour un affichage plus rapide</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>mégapixels</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Taille de l&apos;aperçu réduit, en mégapixels</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>English GB</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>Programmes externes</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Format d&apos;export :</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8 bits (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bits (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Format de fichier utilisé pour transmettre l&apos;image aux programmes externes</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Enregistrer les fichiers exportés dans le dossier d&apos;origine</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Enregistre le fichier exporté dans le dossier de l&apos;image d&apos;origine, avec le préfixe et le suffixe indiqués</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>Préfixe :</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Saisissez le préfixe du nom de fichier</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>Suffixe :</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Saisissez le suffixe du nom de fichier</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>Exemple du nom du fichier exporté ; si ce fichier existe déjà, le suffixe est complété</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation>Ce programme ne peut pas être renommé</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation>Renommer ce programme externe</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choisir le programme</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Chemin de votre éditeur d&apos;images externe</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Attention : ces réglages influent fortement sur la durée des calculs.</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Qualité de calcul</translation>
    </message>
    <message>
        <source>minimal</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Qualité du calcul : une valeur élevée améliore le résultat mais allonge le calcul</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadrique</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Forme du noyau superquadrique utilisé pour le calcul</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Aperçu du noyau superquadrique</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Échantillonnage</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>extrem</source>
        <translation>extrême</translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation>ultime</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Échantillonnage faible : calcul le plus rapide, précision réduite</translation>
    </message>
    <message>
        <source>Brova Optionen</source>
        <translation>Options de fusion HDR</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Mode de lissage</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinéaire</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilinéaire</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadrilinéaire</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Méthode de lissage utilisée lors de la fusion des expositions</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Courbe d&apos;exposition</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Oriente la courbe d&apos;exposition vers un résultat plus sombre ou plus clair</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Aperçu de la courbe d&apos;exposition</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Options de mappage des tons</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Itérations</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Nombre d&apos;itérations supplémentaires du mappage des tons</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Conversion en luminance</translation>
    </message>
    <message>
        <source>SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>Utiliser SCA (Smart Colorspace Adaption)</translation>
    </message>
    <message>
        <source>Tooltip SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>Adapte automatiquement la pondération des couleurs au calcul de la luminance</translation>
    </message>
    <message>
        <source>Supersampling (erhöhte Berechnungszeit)</source>
        <translation>Suréchantillonnage (calcul plus long)</translation>
    </message>
    <message>
        <source>Tooltip Supersampling</source>
        <translation>Calcule l&apos;adaptation pour chaque pixel : plus précis, mais plus lent</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>SDTV</source>
        <translation>SDTV</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>HDTV</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Pondération du rouge, du vert et du bleu pour le calcul de la luminance</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Part du rouge dans la luminance</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Part du vert dans la luminance</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Part du bleu dans la luminance</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Image d&apos;exemple en couleur</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Luminance obtenue avec la pondération choisie</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>petit fichier</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>Qualité JPEG : une valeur élevée donne une meilleure image et un fichier plus gros</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>JPEG optimisé</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Optimise le codage JPEG pour réduire la taille du fichier sans perte de qualité</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Enregistrer en JPEG progressif</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Enregistre un JPEG progressif, qui s&apos;affiche par passes successives pendant le chargement</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>non compressé</translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation>PackBits</translation>
    </message>
    <message>
        <source>Deflate</source>
        <translation>Deflate</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>Méthode de compression sans perte des fichiers TIFF</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximale</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Niveau de compression sans perte des fichiers PNG</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Entrelacé</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Enregistre un PNG entrelacé, qui s&apos;affiche progressivement pendant le chargement</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Affichage principal</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>Premier affichage :</translation>
    </message>
    <message>
        <source>Brova-Stack-Bild</source>
        <translation>Image de fusion HDR</translation>
    </message>
    <message>
        <source>Post-Processing</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Image affichée en premier après le calcul d&apos;une série d&apos;expositions</translation>
    </message>
    <message>
        <source>Bewegungs-Algorithmen zurücksetzen</source>
        <translation>Réinitialiser les algorithmes de mouvement</translation>
    </message>
    <message>
        <source>tooltip Bewegungs-Algorithmen</source>
        <translation>Remet les algorithmes de fusion et de mouvement à leurs valeurs par défaut quand le projet est réinitialisé</translation>
    </message>
    <message>
        <source>Bewegungs-Algorithmen</source>
        <translation>Algorithmes de mouvement</translation>
    </message>
    <message>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation>Réinitialiser le moteur de grain aux valeurs par défaut</translation>
    </message>
    <message>
        <source>tooltip Körnungs-Engine zurücksetzen</source>
        <translation>Remet les réglages de grain argentique à leurs valeurs par défaut quand le projet est réinitialisé</translation>
    </message>
    <message>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Toujours afficher les demandes de confirmation</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Les commandes demandent confirmation avant d&apos;effectuer des modifications importantes</translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Toujours afficher les messages d&apos;information</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Affiche toujours les fenêtres d&apos;information du programme</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Demandes de confirmation</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>Point d&apos;annulation automatique avant le développement RAW</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Crée un point d&apos;annulation avant l&apos;ouverture du développement RAW</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>Point d&apos;annulation automatique avant la peinture HDR</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Crée un point d&apos;annulation avant de peindre les cartes de pondération HDR</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>Point d&apos;annulation automatique avant la correction des défauts du capteur</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Crée un point d&apos;annulation avant l&apos;ouverture de la correction des défauts du capteur</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>Point d&apos;annulation automatique avant les réglages locaux</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Crée un point d&apos;annulation avant l&apos;ouverture des réglages locaux</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>Points d&apos;annulation automatiques</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Afficher la préparation des images à l&apos;import</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Ouvre la fenêtre de préparation des images (RAW, alignement, fantômes) à chaque import</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation des images</translation>
    </message>
    <message>
        <source>Beim Speichern PreviewMode Frage stellen</source>
        <translation>Poser la question du mode aperçu à l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImagePreviewModeCheckBox CheckBox</source>
        <translation>Concerne l&apos;enregistrement d&apos;une image calculée en mode aperçu : recalcul en taille réelle avant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Beim Speichern CropWindow anzeigen</source>
        <translation>Afficher le recadrage à l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImageCropWindowCheckBox CheckBox</source>
        <translation>Propose la fenêtre de recadrage avant d&apos;enregistrer l&apos;image finale</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Enregistrement des images</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>Ouvrir le navigateur de séquences dans le dernier dossier utilisé</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>À l&apos;ouverture, le navigateur de séquences analyse automatiquement le dernier dossier utilisé</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung &apos;Unterordner einbeziehen&apos;&apos; aktivieren</source>
        <translation>Activer « Inclure les sous-dossiers » dans le navigateur de séquences / traitement par lots</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>Coche par défaut l&apos;option « Inclure les sous-dossiers » du navigateur de séquences et du traitement par lots</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Navigateur de séquences / traitement par lots</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Speicherformate</source>
        <translation>Formats de fichier</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatismes</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les paramètres par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Valider les paramètres et fermer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Fermer sans enregistrer les modifications</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Appliquer les paramètres sans fermer la fenêtre</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>La nouvelle langue sera utilisée au prochain démarrage du programme.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Désactiver les demandes de confirmation est risqué.</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>NomDuFichier</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>Formats de fichier : réglez ici la qualité et la compression des fichiers JPEG, TIFF et PNG. Ces réglages s&apos;appliquent à l&apos;enregistrement de l&apos;image finale, au traitement par lots et à l&apos;export vers d&apos;autres programmes.</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>Automatismes : choisissez l&apos;image affichée en premier, les réinitialisations automatiques, les demandes de confirmation, les points d&apos;annulation automatiques et le comportement du navigateur d&apos;images et du traitement par lots.</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung brova</source>
        <translation>Calcul : ces réglages déterminent la qualité et la durée des calculs de fusion et de mappage des tons. Des valeurs plus élevées améliorent le résultat mais allongent nettement les calculs.</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm brova</source>
        <translation>Programme : définissez ici les dossiers par défaut, la langue de l&apos;interface, l&apos;affichage de la progression et les programmes externes.&#xa0;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>Info-bulles : activez ou désactivez les bulles d&apos;aide qui apparaissent au survol des commandes.&#xa0;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Compression</source>
        <translation>Compression : un niveau élevé réduit la taille des fichiers de projet mais allonge l&apos;enregistrement.&#xa0;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>Annulation : indiquez si les points d&apos;annulation sont enregistrés avec le projet, leur nombre maximal et l&apos;espace disque qui doit rester libre.&#xa0;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Previewsize</source>
        <translation>Taille de l&apos;aperçu : un aperçu réduit accélère l&apos;affichage des réglages ; 1:1 calcule chaque pixel.</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Attention : une densité d&apos;échantillonnage de niveau 5 allonge fortement la durée des calculs.</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Attention : une densité d&apos;échantillonnage de niveau 6 allonge considérablement la durée des calculs et demande beaucoup de mémoire.</translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation>Renommer le programme externe</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>BundleIndentifier nicht gefuneden</source>
        <translation>Le fichier choisi n&apos;est pas un programme exécutable.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>English US</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Die Optionen wurden gespeichert.</source>
        <translation>Les options ont été enregistrées.</translation>
    </message>
    <message>
        <source>Die Optionen wurden nicht gespeichert: %1</source>
        <translation>Les options n&apos;ont pas été enregistrées : %1</translation>
    </message>
    <message>
        <source>Die Optionen wurden nicht gespeichert, da ihre Datei nicht gelesen werden konnte: %1</source>
        <translation>Les options n&apos;ont pas été enregistrées, car leur fichier n&apos;a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>Die Sprache wurde gespeichert.</source>
        <translation>La langue a été enregistrée.</translation>
    </message>
    <message>
        <source>Die Sprache wurde nicht gespeichert: %1</source>
        <translation>La langue n&apos;a pas été enregistrée : %1</translation>
    </message>
    <message>
        <source>Die Sprache wurde nicht gespeichert, da ihre Datei nicht gelesen werden konnte: %1</source>
        <translation>La langue n&apos;a pas été enregistrée, car son fichier n&apos;a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>&quot;Abbrechen&quot; liest die gespeicherten Einstellungen erneut.</source>
        <translation>« Annuler » relit les paramètres enregistrés.</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visionneuse panoramique</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Revenir à la vue de départ du panorama</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Inverser le déplacement vertical de la souris</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Inverser le déplacement horizontal de la souris</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Rotation auto</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Faire tourner le panorama automatiquement</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Fermer la visionneuse panoramique</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>Pipette</source>
        <translation>Prélever une couleur dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Choisir une position dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Copier la courbe dans le presse-papiers des courbes</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Coller la courbe depuis le presse-papiers des courbes</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Enregistrer la courbe dans un fichier</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Charger la courbe depuis un fichier</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Surexposée</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Sous-exposée</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Moins de contraste</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Plus de contraste</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Forte compression</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Étaler les hautes lumières</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Lumière vive</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Ombres profondes</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Œuvre d&apos;art</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>Inversée</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Uniforme</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extrêmes</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Montée régulière</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Épargner les extrêmes</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Protéger les hautes lumières</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Protéger les ombres</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Protéger hautes lumières et ombres</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Enregistrer le fichier de courbe</translation>
    </message>
    <message>
        <source>Die Kurvendatei konnte nicht geschrieben werden.</source>
        <translation>Impossible d&apos;écrire le fichier de courbe.</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Ouvrir un fichier de courbe</translation>
    </message>
    <message>
        <source>Die Kurvendatei wurde nicht gefunden.</source>
        <translation>Fichier de courbe introuvable.</translation>
    </message>
    <message>
        <source>Die Kurvendatei enthält keine gültige Kurve und wurde nicht übernommen.</source>
        <translation>Le fichier de courbe ne contient aucune courbe valide et n&apos;a pas été appliqué.</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Afficher toutes les catégories</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Filtres d&apos;amélioration</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Filtres de géométrie</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Filtres d&apos;exposition</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Filtres de couleur</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Filtres de lissage</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Filtres artistiques</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Filtres de masque</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Filtres panoramiques</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Masquer toutes les catégories</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Finalisieren</source>
        <translation>Finaliser</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Mode simple avec les assistants pour finaliser l&apos;image</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Mode expert avec tous les opérateurs et filtres</translation>
    </message>
    <message>
        <source>Bewegungs-Fusions Profile</source>
        <translation>Profils de fusion des mouvements</translation>
    </message>
    <message>
        <source>Brova Algorithmen</source>
        <translation>Algorithmes de fusion HDR</translation>
    </message>
    <message>
        <source>Profil auswählen</source>
        <translation>Choisir un profil</translation>
    </message>
    <message>
        <source>Keine Profile vorhanden</source>
        <translation>Aucun profil disponible</translation>
    </message>
    <message>
        <source>Es sind keine Profile für die Anzeige vorhanden.</source>
        <translation>Aucun profil n&apos;est disponible pour l&apos;affichage.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Virages couleur</translation>
    </message>
    <message>
        <source>inaktiv</source>
        <translation>inactif</translation>
    </message>
    <message>
        <source>Bildmittelwert</source>
        <translation>Moyenne de l&apos;image</translation>
    </message>
    <message>
        <source>Supersampling</source>
        <translation>Suréchantillonnage</translation>
    </message>
    <message>
        <source>Supersampling Konturenschutz</source>
        <translation>Suréchant. (contours protégés)</translation>
    </message>
    <message>
        <source>intelligenter Farbraum (SCA)</source>
        <translation>Espace colorimétrique intelligent (SCA)</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Exporter -&gt; Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Terminer le traitement et transmettre l&apos;image à Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Exporter -&gt; Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Terminer le traitement et transmettre l&apos;image à Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Exporter -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Terminer le traitement et transmettre l&apos;image à Photoshop Elements</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Annuler l&apos;exportation et revenir au programme</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Animations web</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Créer une animation web qui montre l&apos;image avant et après le traitement</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Titre affiché dans l&apos;animation web</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Nom de l&apos;auteur affiché dans l&apos;animation web</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>Qualité JPEG</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>Qualité de compression JPEG des images de l&apos;animation web</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Enregistrer l&apos;animation web</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Enregistrer l&apos;animation web dans un dossier au choix</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Type de film</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Grain argentique</translation>
    </message>
    <message>
        <source>Natürliches Filmkorn</source>
        <translation>Grain argentique naturel</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Fraktales Filmkorn</source>
        <translation>Grain argentique fractal</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Conversion en gris</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>-180°</source>
        <translation>-180°</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>Fotofilm aktiv</source>
        <translation>Film photo actif</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent aktiv</source>
        <translation>Assistant d&apos;optimisation actif</translation>
    </message>
    <message>
        <source>Natürliches Korn aktiv</source>
        <translation>Grain naturel actif</translation>
    </message>
    <message>
        <source>Fraktales Korn aktiv</source>
        <translation>Grain fractal actif</translation>
    </message>
    <message>
        <source>Informations-Assistent</source>
        <translation>Assistant d&apos;information</translation>
    </message>
    <message>
        <source>keine Sonderfunktionen aktiv</source>
        <translation>aucune fonction spéciale active</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget brova VERSION_NORMAL</source>
        <translation>Post-traitement de l&apos;image HDR. Choisissez un opérateur de mappage des tons, ajoutez des filtres et réglez-les avec les curseurs.</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget RealtimeAnimMode</source>
        <translation>&#xa0;Le mode d&apos;animation en temps réel montre en direct dans l&apos;aperçu l&apos;effet du curseur sélectionné.</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>non disponible</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Effet de calque : </translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Effet de lumière</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Lumière du jour</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Crépuscule</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Protection des détails</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mappage des tons</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Opérateurs de mappage des tons disponibles, à ajouter à la liste des filtres choisis</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Filtres de post-traitement</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Filtres de post-traitement disponibles, à ajouter à la liste des filtres choisis</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Filtrer la liste des effets par nom</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>Réduction du bruit optimale</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Déterminer automatiquement la réduction du bruit optimale</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>plus faible</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>plus forte</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Ajuster l&apos;intensité de la réduction du bruit</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>Tonalité optimale</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Déterminer automatiquement la tonalité optimale (gamma)</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Ajuster la tonalité de l&apos;image, plus sombre ou plus claire</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>Clarté optimale</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Déterminer automatiquement la clarté optimale</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Ajuster l&apos;intensité de la clarté</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>Vibrance optimale</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Déterminer automatiquement la vibrance optimale des couleurs</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Ajuster la vibrance des couleurs</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>Netteté optimale</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Déterminer automatiquement la netteté optimale</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Ajuster l&apos;intensité de la netteté</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Optimisation : naturelle</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich kühl</source>
        <translation>Optimisation : naturelle froide</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich warm</source>
        <translation>Optimisation : naturelle chaude</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Optimisation : douce</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Optimisation : fine</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Optimisation : brillante</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Optimisation : intense</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Optimisation : couleurs sourdes</translation>
    </message>
    <message>
        <source>Optimierungstyp: Farbenfroh</source>
        <translation>Optimisation : colorée</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Optimisation : High Key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Optimisation : Low Key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key Farbenfroh</source>
        <translation>Optimisation : Low Key colorée</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Assistant d&apos;optimisation</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Optimise automatiquement la réduction du bruit, la tonalité, la clarté, la vibrance et la netteté de l&apos;image</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Ouvrir le navigateur de variantes pour comparer les types d&apos;optimisation</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Choisir le type d&apos;optimisation</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Rétablir les valeurs optimales de l&apos;assistant</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Tout activer</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Activer toutes les optimisations</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Désactiver toutes les optimisations</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Opacité de l&apos;ensemble des optimisations appliquées à l&apos;image</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Supprimer toutes les tendances ?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Voulez-vous supprimer toutes les tendances ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation>Activer les optimisations ?</translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>Pour bien comparer les préréglages de l&apos;assistant d&apos;optimisation, l&apos;optimisation de la tonalité et celle de la clarté doivent être actives. Voulez-vous activer ces optimisations ?</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Obscurcir</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>Addition limitée</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Addition de différence</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Double intensité</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cubique</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclidien</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Incrustation</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Négation</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Addition inverse</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Lumière tamisée</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Lumière crue</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Lumière linéaire</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Lumière vive</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Lumière ponctuelle</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Densité couleur -</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Densité couleur +</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Densité linéaire -</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Densité linéaire +</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Réflexion</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Expansion des couleurs</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Compression des couleurs</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Mélange maximal</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Division quadratique</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phénix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>Ombres profondes</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Ombres dominantes</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Tons moyens dominants</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Hautes lumières dominantes</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>Hautes lumières vives</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Niveaux de gris dominants</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Couleurs dominantes</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Canal rouge</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Canal vert</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Canal bleu</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>Sans canal rouge</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>Sans canal vert</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>Sans canal bleu</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Choisir le mode de fusion du calque dans un aperçu visuel</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacité du calque de cet effet en pourcentage</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Dessiner les géométries où l&apos;effet s&apos;applique</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copier les géométries de cet effet dans le presse-papiers</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Coller les géométries du presse-papiers dans cet effet</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Supprimer toutes les géométries de cet effet</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Choisir la texture utilisée par cet effet</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Realtime Preview</source>
        <translation>Animer ce curseur en temps réel dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>aucun paramètre disponible</translation>
    </message>
    <message>
        <source>lokale Anpassungen</source>
        <translation>Réglages locaux</translation>
    </message>
    <message>
        <source>Lokale Anpassungen öffnen</source>
        <translation>Ouvrir les réglages locaux</translation>
    </message>
    <message>
        <source>Brova Manuelle Korrekturen</source>
        <translation>Corrections manuelles</translation>
    </message>
    <message>
        <source>Brova Korrekturfenster Öffnen</source>
        <translation>Ouvrir la fenêtre de correction</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Loupe qui agrandit la zone de l&apos;image sous le pointeur de la souris. %1 verrouille la vue.</translation>
    </message>
    <message>
        <source>Vergleichsansicht</source>
        <translation>Vue comparative</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Filtres choisis</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Filtres appliqués à l&apos;image, de haut en bas. Cochez ou décochez un filtre pour l&apos;activer ou le désactiver</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Mode panorama 360°</translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation>Supprimer l&apos;opérateur</translation>
    </message>
    <message>
        <source>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</source>
        <translation>Voulez-vous supprimer l&apos;opérateur « %1 » de la liste ?</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Supprimer tous les opérateurs</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Voulez-vous supprimer tous les opérateurs de la liste ?</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organique</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>ciel bleu</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>nuages/brume</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>autres</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>ciel</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>bois/pierres</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>béton/nuages</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>sable</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>eau/ciel</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>nuages/embruns</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>fleurs</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>feuillage vert</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>feuillage d&apos;automne</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>ciel/nuages</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>sable/pierres</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>neige/nuages</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>netteté élevée</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>netteté moyenne</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>netteté faible</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>hautes lumières</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>tons moyens</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>ombres</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>couleur intense</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>couleur normale</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>couleur faible</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Assistant de structure</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Lecture en temps réel</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>La lecture en temps réel n&apos;est possible qu&apos;en mode aperçu. Voulez-vous activer le mode aperçu ?</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Coller les géométries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Voulez-vous coller toutes les géométries du presse-papiers ?</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Supprimer toutes les géométries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Voulez-vous supprimer toutes les géométries de cet effet ?</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Appliquer le grain à toute l&apos;image</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Appliquer le grain uniquement dans les hautes lumières</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Appliquer le grain uniquement dans les ombres</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Appliquer le grain dans les hautes lumières et dans les ombres</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Revenir au filtre neutre (sans filtre)</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Filtre blanc : conversion en gris neutre, sans filtre coloré</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Filtre rouge : ciel très sombre, contraste marqué</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Filtre orange : assombrit le ciel et adoucit la peau</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Filtre jaune : assombrit légèrement le ciel, contraste naturel</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Filtre vert : éclaircit la végétation, assombrit les rouges</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Filtre cyan : éclaircit le ciel et la végétation, assombrit les rouges</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Filtre bleu : éclaircit le ciel, assombrit les rouges et les tons chair</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Filtre violet : assombrit les verts et les jaunes</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Button</source>
        <translation>Un type de film est actif : cliquez pour passer en mode Finaliser</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Clear Button</source>
        <translation>Retirer le type de film</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Button</source>
        <translation>L&apos;assistant d&apos;optimisation est actif : cliquez pour passer en mode Finaliser</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Clear Button</source>
        <translation>Désactiver toutes les optimisations</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Button</source>
        <translation>Le grain naturel est actif : cliquez pour passer en mode Finaliser</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Clear Button</source>
        <translation>Rétablir les valeurs par défaut du grain naturel</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Button</source>
        <translation>Le grain fractal est actif : cliquez pour passer en mode Finaliser</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Clear Button</source>
        <translation>Rétablir les valeurs par défaut du grain fractal</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Effet de lumière : lumière du jour</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Effet de lumière : crépuscule</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Effet de lumière : nuit</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Aucun type de structure</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Type de structure : paysage (végétation, ciel bleu, nuages/brume)</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Type de structure : vieille ville (ciel, bois/pierres, béton/nuages)</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Type de structure : plage (sable, eau/ciel, nuages/écume)</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Type de structure : fleurs (ciel, fleurs, végétation)</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Type de structure : forêt (feuillage vert, feuillage d&apos;automne, ciel/nuages)</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Type de structure : désert (sable/pierres, végétation, ciel/nuages)</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Type de structure : montagnes enneigées (neige/nuages, ciel bleu, végétation)</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Type de structure : netteté (élevée, moyenne, faible)</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Type de structure : luminosité (hautes lumières, tons moyens, ombres)</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Type de structure : couleur (intense, normale, faible)</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Tooltip Algorithm ComboBox</source>
        <translation>Choisir l&apos;algorithme de fusion HDR</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain</source>
        <translation>Activer/désactiver le grain argentique naturel</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>Forme des grains</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Random</source>
        <translation>Générer une nouvelle répartition aléatoire du grain</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Rétablir les valeurs par défaut du grain naturel</translation>
    </message>
    <message>
        <source>Tooltip Brova-Algorithmen Browser Button</source>
        <translation>Comparer les algorithmes de fusion HDR dans le navigateur de variantes</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Retirer le virage couleur</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Virage couleur : orange et bleu azur</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Virage couleur : bleu et jaune</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Virage couleur : vert et violet</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Virage couleur : cyan et rouge</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Virage couleur : vert émeraude et rose</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Virage couleur : violet et vert-jaune</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Virage couleur : jaune et bleu</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Virage couleur : rouge et cyan</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Comparer les types de film dans le navigateur de variantes</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Choisir le type de film à simuler</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Type de film suivant</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Type de film précédent</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Retirer le type de film</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain</source>
        <translation>Activer/désactiver le grain argentique fractal</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Rétablir les valeurs par défaut du grain fractal</translation>
    </message>
    <message>
        <source>Tooltip Fusion Profile Browser Button</source>
        <translation>Comparer les profils de fusion des mouvements dans le navigateur de variantes</translation>
    </message>
    <message>
        <source>Tooltip HDR64 Fusion Metric Browser Button</source>
        <translation>Comparer les métriques de fusion Ultra HDR dans le navigateur de variantes</translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation>Comparer l&apos;image HDR d&apos;origine et le résultat du post-traitement dans une fenêtre séparée</translation>
    </message>
    <message>
        <source>Tooltip SCA ComboBox</source>
        <translation>Mode de l&apos;espace colorimétrique intelligent</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Iso Slider</source>
        <translation>Sensibilité ISO simulée : plus elle est élevée, plus le grain est marqué</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>Taille des grains</translation>
    </message>
    <message>
        <source>tooltip Brova Algorithmen</source>
        <translation>Algorithme de fusion de la série d&apos;expositions en image HDR</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Teinte du virage couleur</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Opacité du virage couleur</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Saturation du virage couleur</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Virage de l&apos;image avec une couleur et sa couleur complémentaire</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Intensité du grain du type de film</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Intensité de l&apos;effet du type de film</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>Sensibilité ISO simulée : plus elle est élevée, plus le grain est marqué</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>Qualité du calcul du grain fractal</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Combobox</source>
        <translation>Choisir un profil de fusion enregistré</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Teinte du filtre coloré pour la conversion en gris</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Intensité du filtre coloré</translation>
    </message>
    <message>
        <source>tooltip Informations-Assistent</source>
        <translation>Fonctions de finalisation actuellement appliquées à l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Ouvrir la fenêtre de correction des rayures et défauts du capteur</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Correction manuelle des rayures, poussières et défauts du capteur</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Ambiance lumineuse appliquée lors du mappage des tons</translation>
    </message>
    <message>
        <source>tooltip Natural Grain Engine</source>
        <translation>Ajouter un grain argentique à l&apos;image</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation>Réglages locaux de zones de l&apos;image à l&apos;aide de masques</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Optimizer an/aus</source>
        <translation>Appliquer les réglages locaux avant l&apos;assistant d&apos;optimisation, pour que l&apos;optimisation agisse aussi sur les zones retouchées</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Activer/désactiver les réglages locaux</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen</source>
        <translation>Ouvrir la fenêtre des réglages locaux</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Activer/désactiver les corrections manuelles</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Lissage des transitions entre les zones détectées</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Intensité de la structure dans cette zone</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Mettre toutes les zones à 100 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Mettre toutes les zones à 0 %</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Afficher les zones détectées</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Renforce la structure différemment selon les zones détectées dans l&apos;image</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Protège les détails fins lors du mappage des tons</translation>
    </message>
    <message>
        <source>tooltip intelligenter Farbraum (SCA) Groupbox</source>
        <translation>Améliore le rendu des couleurs grâce à un espace colorimétrique adapté à l&apos;image</translation>
    </message>
    <message>
        <source>%1 liegt außerhalb des gültigen Bereichs</source>
        <translation>%1 est en dehors de la plage valide</translation>
    </message>
    <message>
        <source>%1 fehlt</source>
        <translation>%1 est manquant</translation>
    </message>
    <message>
        <source>%1: Die gespeicherten Korrekturen sind beschädigt und werden nicht geladen:
%2</source>
        <translation>%1 : les corrections enregistrées sont endommagées et ne sont pas chargées :
%2</translation>
    </message>
    <message>
        <source>%1 ist keine Zahl</source>
        <translation>%1 n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1 ist weder true noch false</source>
        <translation>%1 n&apos;est ni true ni false</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combiner des préréglages</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Aperçu du préréglage combiné</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combiner</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Créer le préréglage combiné</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Fermer sans combiner</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>Additionner : les opérations des préréglages choisis sont appliquées l&apos;une après l&apos;autre et enregistrées comme un nouveau préréglage.</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Préréglage A</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Préréglage B</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Premier préréglage à combiner</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Second préréglage à combiner</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geändert werden.</source>
        <translation>Le fichier « %1 » n&apos;a pas pu être modifié.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copier le préréglage</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Renommer le préréglage</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Saisissez un nouveau nom :</translation>
    </message>
    <message>
        <source>Suchfilter setzen</source>
        <translation>Définir un mot-clé</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Suchfilter für diese Voreinstellung.</source>
        <translation>Saisissez un mot-clé de recherche pour ce préréglage.</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer le préréglage « %1 » ?</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les paramètres</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Réinitialiser le préréglage</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser le préréglage « %1 » ?</translation>
    </message>
    <message>
        <source>Voreinstellung verschieben</source>
        <translation>Déplacer le préréglage</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Favourit</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Critical error</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>Aucun préréglage de post-traitement trouvé ! Veuillez réinstaller le programme...</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>Farben</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Favouriten</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>tooltip Galerie erstellen</source>
        <translation>Créer une galerie HTML avec les préréglages actifs appliqués à l&apos;image</translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <translation>Ouvrir le navigateur de préréglages pour comparer les variantes</translation>
    </message>
    <message>
        <source>tooltip Votreinstellungen kombinieren</source>
        <translation>Combiner plusieurs préréglages en un nouveau</translation>
    </message>
    <message>
        <source>Preset Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Tooltip Preset Import</source>
        <translation>Importer des préréglages depuis des fichiers</translation>
    </message>
    <message>
        <source>Preset Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Tooltip Preset Export</source>
        <translation>Exporter le préréglage sélectionné dans un fichier</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Filtrer les préréglages par nom ou par mot-clé</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Choisir un mot-clé pour filtrer les préréglages</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Cliquez pour appliquer ce préréglage ; clic droit pour d&apos;autres commandes</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>Sélection vide</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>Aucun préréglage n&apos;est actuellement sélectionné</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Beaucoup d&apos;images à calculer</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>Un très grand nombre de préréglages est actif pour le navigateur. Voulez-vous vraiment tous les calculer ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Recherche personnalisée</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>(aucun filtre)</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Appareil photo</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>créé avec</translation>
    </message>
    <message>
        <source>Für die Galerie wird eine geladene Belichtungsreihe benötigt.</source>
        <translation>La galerie nécessite une série d&apos;expositions chargée.</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Mode aperçu ?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Créer la galerie à la taille de l&apos;aperçu ?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choisir le dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>HTML-Galerie</source>
        <translation>Galerie HTML</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>Brova Fusion</source>
        <translation>Fusion HDR</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Annuler le calcul ?</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Voulez-vous vraiment annuler le calcul de la galerie ?</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Importer des préréglages</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Préréglages importés :</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Préréglages déjà présents :</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Préréglages incompatibles :</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Préréglages défectueux :</translation>
    </message>
    <message>
        <source>Presets nicht lesbar:</source>
        <translation>Préréglages illisibles :</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Préréglages appartenant à des modules complémentaires :</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Import de préréglages</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MonPréréglage</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Exporter le préréglage</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget brova</source>
        <translation>Préréglages : cliquez sur une vignette pour appliquer le préréglage de post-traitement à l&apos;image. Les catégories et le filtre de recherche limitent la liste ; le clic droit sur une vignette permet de copier, renommer, supprimer ou marquer un préréglage comme favori.&#xa0;</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetCombiner</source>
        <translation>Combinaison : le bouton de combinaison réunit plusieurs préréglages en un nouveau préréglage.&#xa0;</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetImportExport</source>
        <translation>Import/export : importez des préréglages depuis des fichiers ou exportez vos propres préréglages pour les partager.</translation>
    </message>
    <message>
        <source>Die Kopie einer Voreinstellung konnte nicht in das Projekt geschrieben werden: %1</source>
        <translation>La copie d&apos;un préréglage n&apos;a pas pu être écrite dans le projet : %1</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Une erreur s&apos;est produite : consultez le journal ou continuez</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>RAW-Entwicklung brova</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Type d&apos;image : paysage</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Type d&apos;image : architecture</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Type d&apos;image : prise de vue de nuit</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Type d&apos;image : portrait</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Type d&apos;image : vieilles voûtes et intérieurs sombres</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Type d&apos;image : prise de vue en intérieur</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Type d&apos;image : plantes et fleurs</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Type d&apos;image : eau</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Type d&apos;image : macrophotographie</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Type d&apos;image</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Choisissez le type de sujet qui correspond le mieux à vos images</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Taille des images RAW après le développement, en pourcentage de la taille d&apos;origine</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Facteur d&apos;échelle en pourcentage</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>B-spline 1er ordre</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>bilinéaire</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>B-spline cubique</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>cubique</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>O-spline</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>filtre sinc</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Méthode d&apos;interpolation utilisée pour la mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Espace colorimétrique dans lequel les images RAW sont développées</translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Adobe RGB</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>ProPhoto RGB</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB</source>
        <translation>Apple RGB</translation>
    </message>
    <message>
        <source>Colorspace Best RGB</source>
        <translation>Best RGB</translation>
    </message>
    <message>
        <source>Colorspace Wide Gamut RGB</source>
        <translation>Wide Gamut RGB</translation>
    </message>
    <message>
        <source>Colorspace Colormatch RGB</source>
        <translation>ColorMatch RGB</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB</source>
        <translation>NTSC RGB</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB</source>
        <translation>PAL/SECAM RGB</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Espace colorimétrique de développement des images RAW</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>Options RAW</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Réglages de base du développement des images RAW</translation>
    </message>
    <message>
        <source>automatische Farb-Normalisierung</source>
        <translation>Normalisation automatique des couleurs</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Ajuste automatiquement les couleurs de chaque image RAW à une plage normalisée </translation>
    </message>
    <message>
        <source>Kameradislay Anpassung</source>
        <translation>Adapter à l&apos;affichage de l&apos;appareil</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation>Adapte la luminosité à l&apos;aperçu JPEG intégré par l&apos;appareil photo</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>Optimisation automatique</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimise automatiquement le développement de chaque image RAW </translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>Rotation automatique</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Fait pivoter les images selon l&apos;orientation enregistrée dans les données EXIF</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Réduction du bruit lors du développement RAW</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Qualité normale</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Réduction du bruit rapide, de qualité normale</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Qualité élevée</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Réduction du bruit de qualité élevée ; calcul plus long</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Qualité ultra</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Réduction du bruit de qualité maximale ; calcul le plus long</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Netteté conservée lors de la réduction du bruit</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>Débruitage accru des images sombres</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Applique une réduction du bruit plus forte aux expositions sombres, plus bruitées</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Corriger les pixels chauds</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Détecte et corrige les pixels chauds du capteur</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Optimisation de l&apos;exposition</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimisations appliquées à l&apos;exposition des images</translation>
    </message>
    <message>
        <source>Belichtung optimieren Brova</source>
        <translation>Optimiser l&apos;exposition</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren Brova</source>
        <translation>Optimise automatiquement l&apos;exposition de chaque image avant la fusion</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>Optimiser les couleurs des zones sombres</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Corrige les dominantes de couleur dans les zones sombres</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>Extraire les détails des hautes lumières</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Récupère les détails dans les zones claires des images</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>Utiliser les données d&apos;origine du capteur (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Utilise les données brutes du capteur sans les corrections de l&apos;appareil photo</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Aligne les images de la série entre elles avant la fusion</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Qualité rapide</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Alignement rapide, adapté aux séries prises sur trépied</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Alignement de qualité normale, adapté à la plupart des séries</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Alignement de qualité élevée, pour les séries prises à main levée</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Alignement de qualité ultra ; calcul très long</translation>
    </message>
    <message>
        <source>Qualität ultra PLUS</source>
        <translation>Qualité ultra PLUS</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation>Alignement le plus précis ; calcul extrêmement long</translation>
    </message>
    <message>
        <source>MTB Size 2</source>
        <translation>MTB taille 2</translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation>MTB taille 4</translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation>MTB taille 6</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation>Taille des blocs de la méthode MTB utilisée pour l&apos;alignement</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>Recadrage automatique des images alignées</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Recadre automatiquement les bords vides apparus lors de l&apos;alignement</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolation :</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>linéaire</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>quadratique</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>cubique</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>courbe en S</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>courbe en S quadratique</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>courbe en S cubique</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolation utilisée pour réduire les artefacts d&apos;alignement</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Corriger le décalage</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corrige le décalage horizontal et vertical entre les images</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Corriger la rotation de l&apos;appareil</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Corrige une rotation de l&apos;appareil entre les prises de vue</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Corriger le zoom de l&apos;appareil</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Corrige un changement d&apos;échelle entre les prises de vue</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Corriger mouvement/cisaillement/rotation</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corrige les mouvements, cisaillements et rotations locaux entre les images</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Corriger les microdétails</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Affine l&apos;alignement des plus petits détails</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Précision de la recherche d&apos;alignement : plus elle est élevée, plus le calcul est long</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Rayon de recherche</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Distance maximale du décalage recherché entre les images</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>Utiliser l&apos;algorithme génétique</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Utilise un algorithme génétique pour trouver le meilleur alignement ; plus lent</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Suppression des fantômes</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Supprime les fantômes causés par des objets en mouvement entre les expositions</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Détection locale des fantômes</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Détecter les fantômes localement, zone par zone, plutôt que sur toute l&apos;image</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paysage/ciel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Rues/bâtiments</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Personnes/animaux</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Voitures/feu</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Type de scène pour la détection locale des fantômes</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Intensité de la suppression des fantômes</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Netteté des transitions de la suppression des fantômes</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama 360°</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Traiter l&apos;image comme un panorama à 360° dont les bords gauche et droit se rejoignent</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les valeurs par défaut du développement RAW</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Toujours afficher cette fenêtre</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Afficher cette fenêtre à chaque chargement d&apos;images</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Valider et lancer le développement</translation>
    </message>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation>Attention : calcul long</translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation>Le mode d&apos;alignement ultra entraîne des calculs très longs.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow AllowScaling</source>
        <translation>Mise à l&apos;échelle : les images RAW peuvent être réduites ou agrandies dès le développement ; une taille réduite accélère tous les calculs suivants.&#xa0;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Exif-Orientation</source>
        <translation>Orientation EXIF : avec la rotation automatique, les images sont tournées selon l&apos;orientation enregistrée par l&apos;appareil photo.</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Bougie</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Ampoule 60 W</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Ampoule 100 W</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Ampoule 200 W</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Lampe halogène</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Tube fluorescent</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Soleil du matin/du soir</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Soleil de matinée/d&apos;après-midi</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Soleil de midi</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Ciel couvert</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Brouillard</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Ciel bleu (ombre)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>Lumière du ciel au nord</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Balance des blancs appliquée lors du développement RAW</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Choisissez une source de lumière prédéfinie</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Température de couleur de la balance des blancs, en kelvins</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Formats RAW pris en charge</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>Afficher uniquement les appareils du fabricant choisi</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Voir dans le navigateur</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Ouvrir la liste des formats RAW dans le navigateur web</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>tous les fabricants</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Appareils RAW pris en charge</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Filtre de recherche</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Voir dans le navigateur</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Ouvrir la liste des raccourcis dans le navigateur web pour l&apos;imprimer</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Fermer la fenêtre des raccourcis</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Pg préc.</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Pg suiv.</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Maj +</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt +</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Ctrl +</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Recadrage</translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Navigateur de variantes</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>Navigateur d&apos;historique</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Category [PaintToolBar]</source>
        <translation>Outils de dessin</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Réglages locaux</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Correction des rayures et défauts du capteur</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Déplacer le cadre vers le bas</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Déplacer le cadre vers la gauche</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Déplacer le cadre vers la droite</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Déplacer le cadre vers le haut</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Compacter</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Retirer ou rétablir la variante sous le pointeur</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Déplacer la vue vers le bas</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Déplacer la vue vers la gauche</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Déplacer la vue vers la droite</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Déplacer la vue vers le haut</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Choisir la variante</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>Centrer la vue</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>Vue de départ</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>Dernière entrée</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Entrée suivante</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Entrée précédente</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>Première entrée</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>À propos de Zarn Orvella 2</translation>
    </message>
    <message>
        <source>[Menu]clipboardResultImageAct</source>
        <translation>Copier l&apos;image finale dans le presse-papiers</translation>
    </message>
    <message>
        <source>[Menu]createExposureSeriesAct</source>
        <translation>Créer une série d&apos;expositions</translation>
    </message>
    <message>
        <source>[Menu]editExposureLatitudeAct</source>
        <translation>Modifier la séquence d&apos;images</translation>
    </message>
    <message>
        <source>[Menu]editWeightMapsAct</source>
        <translation>Modifier les cartes de pondération</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Exporter la série d&apos;expositions</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Couleur du cadre : ambiance / carte grise</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Restaurer un point d&apos;annulation</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Site web de Zarn Orvella 2</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Aide HTML</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Ouvrir une séquence d&apos;images</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Page d&apos;accueil (nouveau projet)</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Mappage des tons/post-traitement</translation>
    </message>
    <message>
        <source>[Menu]printResultImageAct</source>
        <translation>Imprimer l&apos;image finale</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Réinitialiser les fenêtres</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Enregistrer le projet sous</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Enregistrer l&apos;image finale</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Ouvrir l&apos;image finale dans un programme externe</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Créer un point d&apos;annulation</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>Afficher les données EXIF</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Afficher/masquer l&apos;interface</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Afficher l&apos;histogramme</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Verrouiller la loupe</translation>
    </message>
    <message>
        <source>[Other]realtimeMode</source>
        <translation>Activer/désactiver le calcul en temps réel</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Taille réelle (100 %)</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintBrushAct</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintColorBlueAct</source>
        <translation>Image marquée en bleu</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintColorGreenAct</source>
        <translation>Image marquée en vert</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintColorRedAct</source>
        <translation>Image marquée en rouge</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintEraseAct</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintFlatAct</source>
        <translation>Aplanir</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintFullDeGhostAct</source>
        <translation>Suppression automatique des fantômes</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintFullEraseAct</source>
        <translation>Effacer toutes les pondérations manuelles</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeLargeAct</source>
        <translation>Grand pinceau</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeMediumAct</source>
        <translation>Pinceau moyen</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeMediumLargeAct</source>
        <translation>Pinceau moyen à grand</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeMinusAct</source>
        <translation>Réduire la taille du pinceau</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizePlusAct</source>
        <translation>Augmenter la taille du pinceau</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeSmallAct</source>
        <translation>Petit pinceau</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeSmallMediumAct</source>
        <translation>Pinceau petit à moyen</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSoftenAct</source>
        <translation>Adoucir</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintStampAct</source>
        <translation>Tampon</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Diminuer la détection des contours</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>Augmenter la détection des contours</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Pinceau normal</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Pinceau sensible aux contours</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Diminuer l&apos;opacité du pinceau</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>Augmenter l&apos;opacité du pinceau</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Réduire la taille du pinceau</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Augmenter la taille du pinceau</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Diminuer la douceur du pinceau</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Augmenter la douceur du pinceau</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Peindre pour ajouter au masque</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Ajouter au masque sans dépasser l&apos;opacité réglée</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Remplir le masque</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Créer le masque à partir d&apos;une couleur ou d&apos;une luminosité</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Lisser le masque</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Peindre pour retirer du masque</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Retirer du masque sans descendre sous l&apos;opacité réglée</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Masquer les masques (Maj : masques opaques)</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Annuler la dernière modification du masque</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Zoom 1:1 (100 %)</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Supprimer la correction sélectionnée</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Afficher/masquer les corrections</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Déplacer la correction vers le bas</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Déplacer la correction vers la gauche</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Déplacer la correction vers la droite</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Déplacer la correction vers le haut</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>Nouvelle correction</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Correction suivante</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Correction précédente</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Réduire la correction</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Agrandir la correction</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
</context>
<context>
    <name>HDRSlider</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>HDRStatisticWindow</name>
    <message>
        <source>Statistic Window Title</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Fermer les statistiques</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Adapter le style de l&apos;interface</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Adapter le style</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Choisir la couleur de base de l&apos;interface en cliquant ou en faisant glisser</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>La couleur choisie</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>Thème clair</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Couleurs claires ou sombres</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>Thème arrondi</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Coins arrondis pour les boutons et les champs</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Appliquer la couleur et le thème</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Fermer sans modification</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>Choisir un style HDR</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Quel style HDR préférez-vous ?</translation>
    </message>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Détaillé</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Artistique</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Dramatique</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Choisir ce style HDR</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Charger ce point de la chronologie</translation>
    </message>
    <message>
        <source>tooltip Timeline-Notiz editieren</source>
        <translation>Modifier la note de ce point de la chronologie</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Supprimer ce point de la chronologie</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>point d&apos;annulation</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>points d&apos;annulation</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>disponibles</translation>
    </message>
    <message>
        <source>Notiz eintragen</source>
        <translation>Saisir une note</translation>
    </message>
    <message>
        <source>Geben Sie eine Notiz ein:</source>
        <translation>Saisissez une note :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Suppression d&apos;un point d&apos;annulation</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer ce point d&apos;annulation ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Toujours afficher cette fenêtre</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Afficher la fenêtre de bienvenue à chaque démarrage</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>La mémoire disponible est insuffisante.</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Le fichier n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>Le fichier image n&apos;a pas pu être rechargé</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>Le fichier image rechargé n&apos;a pas la résolution attendue</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calcul de la réduction du bruit</translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>La mémoire disponible est insuffisante.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Suppression des pixels chauds</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calcul de la balance des blancs</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Optimisation des zones sombres</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Abdunkeln</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach bypass</translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation>Blanchiment</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cyan-Rouge</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Luminosité dynamique</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Désaturation</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Réduction du bruit (médiane)</translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation>Réduction du bruit (min-max)</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Équilibre des couleurs</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtre coloré</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Éclat des couleurs</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Teinte, saturation, exposition</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Correction gamma</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Jaune-Bleu</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Courbe de gradation</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Luminosité, contraste, gamma</translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation>Dégradé de luminosité</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Intensives Leuchten</source>
        <translation>Lueur intense</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Renforcement des contours</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Ajouter du grain</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Ajuster hautes lumières/ombres</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Écrêter les hautes lumières</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Ajuster les hautes lumières</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Contraste local</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Ajouter de la luminance</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-Vert</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macrodétails</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Masque - Détails</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Masque - Gradation</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Masque - Luminance</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Masque - Min-Max</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Afficher le masque</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Lisser le masque</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Inverser le masque</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Masquage</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Microdétails</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Réduire la brume</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Couleur du cadre</translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation>Éclairage des bords</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Écrêter les ombres</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Ajuster les ombres</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Netteté luminance (HD)</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Virage sépia</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Récupérer les reflets</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Étalement</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignettage</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Contraste doux</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Correction des blancs</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>an</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc automatique</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc pondéré</translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation>Encre grise</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>froid</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>Flou préservant les contours</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>links</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc manuel</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>Balance des blancs manuelle</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>tooltip Abdunkeln</source>
        <translation>Assombrit l&apos;image sous l&apos;aura lumineuse</translation>
    </message>
    <message>
        <source>tooltip Belichtung</source>
        <translation>Rend l&apos;image plus sombre ou plus claire en corrigeant son exposition</translation>
    </message>
    <message>
        <source>tooltip Bleichung</source>
        <translation>Atténue les couleurs vers un ton gris</translation>
    </message>
    <message>
        <source>tooltip Breite</source>
        <translation>Largeur du cadre</translation>
    </message>
    <message>
        <source>tooltip Cyan</source>
        <translation>Proportion de cyan</translation>
    </message>
    <message>
        <source>tooltip Cyan-Rot</source>
        <translation>Déplace la balance des couleurs de l&apos;image vers le cyan ou le rouge</translation>
    </message>
    <message>
        <source>tooltip Details</source>
        <translation>Renforce ou atténue les détails de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Dynamik</source>
        <translation>Renforce les couleurs peu saturées en ménageant les couleurs déjà intenses</translation>
    </message>
    <message>
        <source>tooltip Entfärbung</source>
        <translation>Retire une partie des couleurs de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Farbe</source>
        <translation>Couleur neutre de référence pour la balance des blancs</translation>
    </message>
    <message>
        <source>tooltip Farbton</source>
        <translation>Teinte de l&apos;effet sur le cercle chromatique</translation>
    </message>
    <message>
        <source>tooltip Gamma Korrektur</source>
        <translation>Éclaircit ou assombrit les tons moyens (gamma)</translation>
    </message>
    <message>
        <source>tooltip Gelb</source>
        <translation>Proportion de jaune</translation>
    </message>
    <message>
        <source>tooltip Gelb-Blau</source>
        <translation>Déplace la balance des couleurs de l&apos;image vers le jaune ou le bleu</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Limiter l&apos;effet aux zones de l&apos;image définies par des géométries</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Degré de lissage de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip Gradationskurve</source>
        <translation>Courbe de gradation : déplacez les points pour modifier la tonalité de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Helligkeit</source>
        <translation>Rend l&apos;image plus sombre ou plus claire</translation>
    </message>
    <message>
        <source>tooltip Intensität</source>
        <translation>Intensité de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip Kompression</source>
        <translation>Compression de la dynamique de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Kontrast</source>
        <translation>Augmente ou diminue le contraste de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Körnung</source>
        <translation>Quantité de grain ajoutée à l&apos;image</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Choisir le mode de fusion de cet effet avec l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Leuchten</source>
        <translation>Intensité de la lueur</translation>
    </message>
    <message>
        <source>tooltip Lichter abschneiden</source>
        <translation>Seuil au-delà duquel les hautes lumières sont écrêtées</translation>
    </message>
    <message>
        <source>tooltip Lichter anpassen</source>
        <translation>Assombrit ou éclaircit les hautes lumières de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Links</source>
        <translation>Luminosité du bord gauche de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Luminanz</source>
        <translation>Plage de luminance retenue par le masque</translation>
    </message>
    <message>
        <source>tooltip Luminanz addieren</source>
        <translation>Éclaircit ou assombrit l&apos;ensemble du masque</translation>
    </message>
    <message>
        <source>tooltip Magenta</source>
        <translation>Proportion de magenta</translation>
    </message>
    <message>
        <source>tooltip Magenta-Grün</source>
        <translation>Déplace la balance des couleurs de l&apos;image vers le magenta ou le vert</translation>
    </message>
    <message>
        <source>tooltip Makrodetail</source>
        <translation>Renforce les grandes structures de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Maske anzeigen</source>
        <translation>Opacité de l&apos;affichage du masque sur l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Maske glätten</source>
        <translation>Adoucit les bords du masque</translation>
    </message>
    <message>
        <source>tooltip Maske invertieren</source>
        <translation>Inverse les zones masquées et non masquées</translation>
    </message>
    <message>
        <source>tooltip Maskierung</source>
        <translation>Courbe qui dose l&apos;effet selon la luminosité de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Mikrodetail</source>
        <translation>Renforce les détails les plus fins de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Oben</source>
        <translation>Luminosité du bord supérieur de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Position</source>
        <translation>Position de l&apos;effet dans l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Qualität</source>
        <translation>Qualité de calcul. Une qualité élevée est plus lente</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Rayon de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip Randfarbe</source>
        <translation>Couleur du cadre</translation>
    </message>
    <message>
        <source>tooltip Rechts</source>
        <translation>Luminosité du bord droit de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Rundung</source>
        <translation>Arrondi des coins du cadre</translation>
    </message>
    <message>
        <source>tooltip Schatten abschneiden</source>
        <translation>Seuil en deçà duquel les ombres sont écrêtées</translation>
    </message>
    <message>
        <source>tooltip Schatten anpassen</source>
        <translation>Assombrit ou éclaircit les ombres de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Schwarz</source>
        <translation>Luminosité des tons sombres</translation>
    </message>
    <message>
        <source>tooltip Schwarzpunkt</source>
        <translation>Détermine la luminosité à partir de laquelle l&apos;image devient noire</translation>
    </message>
    <message>
        <source>tooltip Schärfe</source>
        <translation>Netteté du résultat de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip Seitenverhältnis</source>
        <translation>Proportions de la forme du vignettage</translation>
    </message>
    <message>
        <source>tooltip Spreizung</source>
        <translation>Étale les tons de l&apos;image entre le point noir et le point blanc</translation>
    </message>
    <message>
        <source>tooltip Stärke</source>
        <translation>Force de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip Sättigung</source>
        <translation>Augmente ou diminue la saturation des couleurs</translation>
    </message>
    <message>
        <source>tooltip Temperatur</source>
        <translation>Rend l&apos;image plus chaude (jaune) ou plus froide (bleue)</translation>
    </message>
    <message>
        <source>tooltip Unten</source>
        <translation>Luminosité du bord inférieur de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelAddGrain</source>
        <translation>Ajoute un grain argentique à l&apos;image</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelBWcorrection</source>
        <translation>Corrige les dominantes de couleur des tons clairs et des tons sombres</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelBasicTools</source>
        <translation>Règle la luminosité, le contraste et le gamma de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelBleachBypass</source>
        <translation>Imite le traitement argentique sans blanchiment : contraste élevé et couleurs désaturées</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelBorder</source>
        <translation>Ajoute autour de l&apos;image un cadre aux coins arrondis</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelColorBalance</source>
        <translation>Déplace la balance des couleurs vers le cyan ou le rouge, le magenta ou le vert, le jaune ou le bleu</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelColorFilter</source>
        <translation>Colore l&apos;image comme un filtre placé devant l&apos;objectif</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelColorIntensity</source>
        <translation>Rend les couleurs plus lumineuses et plus éclatantes</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelColorTemperature</source>
        <translation>Réchauffe ou refroidit les couleurs de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelColorTint</source>
        <translation>Atténue les couleurs vers un ton gris, comme une encre grise</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelColorVibrance</source>
        <translation>Renforce les couleurs peu saturées en ménageant les couleurs déjà intenses</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelDeNoiseMedian</source>
        <translation>Réduit le bruit de l&apos;image avec un filtre médian</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelDeNoiseMinMax</source>
        <translation>Réduit le bruit de l&apos;image en ramenant les pixels isolés à la valeur de leurs voisins</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelDynamicLuminance</source>
        <translation>Éclaircit ou assombrit les tons moyens en ménageant les ombres et les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelEnhance</source>
        <translation>Renforce les contours et les détails, des plus grandes structures aux plus fines</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelGaussAura</source>
        <translation>Ajoute une aura lumineuse et douce à l&apos;image</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelGradationLagrange</source>
        <translation>Modifie la tonalité de l&apos;image avec une courbe de gradation libre</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelHDLumSharpen</source>
        <translation>Accentue la netteté de la luminance avec précision, sans franges colorées</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelHSL</source>
        <translation>Règle la teinte, la saturation et l&apos;exposition de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelHighlightRecover</source>
        <translation>Récupère les détails des hautes lumières presque brûlées</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelImageSmooth</source>
        <translation>Lisse les surfaces de l&apos;image en préservant les contours</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelLightShadow</source>
        <translation>Ajuste et écrête séparément les hautes lumières et les ombres</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelLocalContrast</source>
        <translation>Renforce le contraste local des structures de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelMaskDetail</source>
        <translation>Crée un masque des zones riches en détails ; les filtres suivants n&apos;agissent que là</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelMaskGradation</source>
        <translation>Crée un masque à partir d&apos;une courbe de luminance ; les filtres suivants n&apos;agissent que là</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelMaskLuminance</source>
        <translation>Crée un masque selon la luminance de l&apos;image ; les filtres suivants n&apos;agissent que là</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelMaskMinMax</source>
        <translation>Crée un masque des tons compris entre un point noir et un point blanc ; les filtres suivants n&apos;agissent que là</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelMaskRemove</source>
        <translation>Supprime le masque actif ; les filtres suivants agissent de nouveau sur toute l&apos;image</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelReduceFog</source>
        <translation>Réduit la brume et le voile atmosphérique de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelSepia</source>
        <translation>Donne à l&apos;image un virage sépia ou d&apos;une autre teinte</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelSharpen</source>
        <translation>Accentue la netteté de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelSoftBorderlight</source>
        <translation>Éclaircit ou assombrit en douceur chacun des bords de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelSoftContrast</source>
        <translation>Augmente ou diminue le contraste avec des transitions douces</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelSoftDetail</source>
        <translation>Fait ressortir les détails tout en lissant les surfaces</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelSoftRGBContrast</source>
        <translation>Donne aux couleurs une lueur douce et intense</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelTiltGamma</source>
        <translation>Éclaircit ou assombrit l&apos;image progressivement, comme un filtre dégradé</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelVignette</source>
        <translation>Assombrit ou éclaircit les bords de l&apos;image (vignettage)</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelWeighedBW</source>
        <translation>Détermine le point noir et le point blanc en pondérant toute l&apos;image</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelWhitebalance</source>
        <translation>Corrige la balance des blancs à partir d&apos;une couleur de référence</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelautomaticbwpoint</source>
        <translation>Détermine automatiquement le point noir et le point blanc de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip VX_calcPixelmanualbwpoint</source>
        <translation>Fixe manuellement le point noir et le point blanc de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Weichheit</source>
        <translation>Douceur de la transition du dégradé</translation>
    </message>
    <message>
        <source>tooltip Weiß</source>
        <translation>Luminosité des tons clairs</translation>
    </message>
    <message>
        <source>tooltip Weißpunkt</source>
        <translation>Détermine la luminosité à partir de laquelle l&apos;image devient blanche</translation>
    </message>
    <message>
        <source>viel</source>
        <translation>beaucoup</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>wenig</source>
        <translation>peu</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Ausgewogen</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>Feine Strukturen</source>
        <translation>Structures fines</translation>
    </message>
    <message>
        <source>Goldfilter</source>
        <translation>Filtre doré</translation>
    </message>
    <message>
        <source>Klar und frisch</source>
        <translation>Clair et frais</translation>
    </message>
    <message>
        <source>Kühle Farben</source>
        <translation>Couleurs froides</translation>
    </message>
    <message>
        <source>Lichter retten</source>
        <translation>Récupérer les hautes lumières</translation>
    </message>
    <message>
        <source>Sanfte Dynamik</source>
        <translation>Dynamique douce</translation>
    </message>
    <message>
        <source>Sanfter Kontrast</source>
        <translation>Contraste doux</translation>
    </message>
    <message>
        <source>Starke Details</source>
        <translation>Détails marqués</translation>
    </message>
    <message>
        <source>Traumhaft</source>
        <translation>Onirique</translation>
    </message>
    <message>
        <source>Warme Farben</source>
        <translation>Couleurs chaudes</translation>
    </message>
    <message>
        <source>Weiches Leuchten</source>
        <translation>Lueur douce</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Architektur, Stadt</source>
        <translation>Architecture, ville</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Landschaft, Tageslicht</source>
        <translation>Paysage, lumière du jour</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Sonne &amp; Strand</source>
        <translation>Soleil &amp; plage</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>Hiver</translation>
    </message>
    <message>
        <source>color</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>detail</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>natural</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>soft</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>user</source>
        <translation>Utilisateur</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME BROVA</source>
        <translation>Zarn Orvella 2</translation>
    </message>
    <message>
        <source>BROVA VERSION_NORMAL</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>V2.24.02872</source>
        <translation>V2.24.02872</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation>Chargement des textures système...</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrement de la carte de profondeur</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Chargement de l&apos;image</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Mise à jour de l&apos;historique</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mappage des tons</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Enregistrement de l&apos;image</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Préparation de l&apos;impression</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrement du masque</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Empilement de la séquence d&apos;images</translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation>Enregistrement de l&apos;image empilée...</translation>
    </message>
    <message>
        <source>Brova-Stack Erzeugung</source>
        <translation>Fusion HDR</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Nettoyage des données d&apos;annulation</translation>
    </message>
    <message>
        <source>Texturen erzeugen</source>
        <translation>Création des textures</translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation>Création de la texture</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Enregistrement de la base de textures</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Chargement de la base de textures</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Alignement des images</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation des images</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Suppression des fantômes</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Optimisation de l&apos;exposition</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Chargement des images</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Nouveau calcul</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Création de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exportation de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation>Retrait des images inutilisées...</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Chargement du projet</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrement du projet</translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation>Recherche des images inutilisées</translation>
    </message>
    <message>
        <source>VRML Export</source>
        <translation>Exportation VRML</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Animation web</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Maske laden</source>
        <translation>Charger un masque</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gelesen werden oder es ist nicht genug Arbeitsspeicher verfügbar:
%1</source>
        <translation>Impossible de lire l&apos;image ou mémoire vive insuffisante :
%1</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht geladen werden:
%1</source>
        <translation>Impossible de charger l&apos;image :
%1</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialisation du système</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Programmstarts</source>
        <translation>Démarrages du programme</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Chargement &amp; enregistrement</translation>
    </message>
    <message>
        <source>Belichtungsreihen eingeladen</source>
        <translation>Séries d&apos;expositions chargées</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Images résultats enregistrées</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Projets existants chargés</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>Nouveaux projets créés</translation>
    </message>
    <message>
        <source>In Belichtungsreihen geladene Bilddateien</source>
        <translation>Fichiers image chargés dans des séries d&apos;expositions</translation>
    </message>
    <message>
        <source>Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe</source>
        <translation>Nombre moyen de fichiers image par série d&apos;expositions</translation>
    </message>
    <message>
        <source>Höchste Anzahl von Bilddateien in einer Belichtungsreihe</source>
        <translation>Nombre maximal de fichiers image dans une série d&apos;expositions</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Plus grand fichier image chargé (en mégapixels)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Fichiers image transmis à des programmes externes</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Fichiers image importés par le plugin</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Points d&apos;annulation enregistrés</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Points d&apos;annulation chargés</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Images isolées chargées par glisser-déposer</translation>
    </message>
    <message>
        <source>Belichtungsreihen per Drag &amp; Drop geladen</source>
        <translation>Séries d&apos;expositions chargées par glisser-déposer</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projets chargés par glisser-déposer</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Dossiers chargés par glisser-déposer</translation>
    </message>
    <message>
        <source>Addons importiert</source>
        <translation>Modules complémentaires importés</translation>
    </message>
    <message>
        <source>Addons entfernt</source>
        <translation>Modules complémentaires supprimés</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-traitement &amp; préréglages</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Calcul le plus long (en secondes)</translation>
    </message>
    <message>
        <source>Echtzeit Animationsmodus</source>
        <translation>Mode d&apos;animation en temps réel</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Préréglages créés</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Préréglages supprimés</translation>
    </message>
    <message>
        <source>Voreinstellungen importiert</source>
        <translation>Préréglages importés</translation>
    </message>
    <message>
        <source>Voreinstellungen exportiert</source>
        <translation>Préréglages exportés</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Préréglages renommés</translation>
    </message>
    <message>
        <source>Preset-Combiner</source>
        <translation>Combinateur de préréglages</translation>
    </message>
    <message>
        <source>Preset-Gallery erstellt</source>
        <translation>Galeries de préréglages créées</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Utilisation des modules</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Navigateur de séquences ouvert</translation>
    </message>
    <message>
        <source>HDR-Painter aktiviert</source>
        <translation>Peinture HDR activée</translation>
    </message>
    <message>
        <source>Bildsequenzplayer geöffnet</source>
        <translation>Lecteur de séquences d&apos;images ouvert</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>Informations EXIF ouvertes</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Histogramme ouvert</translation>
    </message>
    <message>
        <source>Vergleichsfenster geöffnet</source>
        <translation>Fenêtre de comparaison ouverte</translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Correction des rayures et défauts du capteur ouverte</translation>
    </message>
    <message>
        <source>lokale Anpassungen geöffnet</source>
        <translation>Réglages locaux ouverts</translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>Navigateur d&apos;historique ouvert</translation>
    </message>
    <message>
        <source>HDR Dynamik Automatik &apos;Hochkontrast&apos;</source>
        <translation>Dynamique HDR automatique &apos;Contrasté&apos;</translation>
    </message>
    <message>
        <source>HDR Dynamik Automatik &apos;Optimal&apos;</source>
        <translation>Dynamique HDR automatique &apos;Optimal&apos;</translation>
    </message>
    <message>
        <source>HDR Dynamik Automatik &apos;Komprimiert&apos;</source>
        <translation>Dynamique HDR automatique &apos;Compressé&apos;</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Affichage des pixels limites consulté</translation>
    </message>
    <message>
        <source>Luminance-Map angesehen</source>
        <translation>Carte de luminance consultée</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Paramètres ouverts</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Banc d&apos;essai ouvert</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Aide ouverte</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Site web consulté</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>Fenêtre À propos affichée</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Fenêtres réinitialisées</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Fonctions supplémentaires</translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Images d&apos;entrée recadrées</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Série d&apos;expositions retournée horizontalement</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Série d&apos;expositions retournée verticalement</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Série d&apos;expositions pivotée vers la gauche</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Série d&apos;expositions pivotée vers la droite</translation>
    </message>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>mégapixels/seconde</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Activer tout</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Activer jusqu&apos;à celui-ci</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Activer seulement celui-ci</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Désactiver tout</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>En haut de la liste</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>En bas de la liste</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>Tout retirer</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Leertaste zum stoppen</source>
        <translation>Appuyez sur Espace pour arrêter</translation>
    </message>
    <message>
        <source>Geisterbild Optimierung wird durchgeführt</source>
        <translation>Optimisation de la suppression des fantômes</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Création des aperçus</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Veuillez patienter un instant</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Création de la galerie</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>Appuyez sur Échap pour annuler</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>temps de calcul restant</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
</context>
<context>
    <name>postprocessing</name>
    <message>
        <source>Berechnung abgebrochen</source>
        <translation>Calcul annulé</translation>
    </message>
</context>
</TS>
