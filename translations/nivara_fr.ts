<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Almanac</name>
    <message>
        <source>The Moon does not rise on this day</source>
        <translation>La lune ne se lève pas ce jour-là</translation>
    </message>
    <message>
        <source>The Sun does not rise on this day</source>
        <translation>Le soleil ne se lève pas ce jour-là</translation>
    </message>
    <message>
        <source>The Moon does not set on this day</source>
        <translation>La lune ne se couche pas ce jour-là</translation>
    </message>
    <message>
        <source>The Sun does not set on this day</source>
        <translation>Le soleil ne se couche pas ce jour-là</translation>
    </message>
    <message>
        <source>The Moon does not cross the meridian on this day</source>
        <translation>La lune ne passe pas au méridien ce jour-là</translation>
    </message>
    <message>
        <source>The Sun does not cross the meridian on this day</source>
        <translation>Le soleil ne passe pas au méridien ce jour-là</translation>
    </message>
    <message>
        <source>The Moon is up all day</source>
        <translation>La lune reste levée toute la journée</translation>
    </message>
    <message>
        <source>The Sun is up all day</source>
        <translation>Le soleil reste levé toute la journée</translation>
    </message>
    <message>
        <source>The Moon is down all day</source>
        <translation>La lune reste couchée toute la journée</translation>
    </message>
    <message>
        <source>The Sun is down all day</source>
        <translation>Le soleil reste couché toute la journée</translation>
    </message>
    <message>
        <source>The Moon rises again at %1</source>
        <translation>La lune se lève de nouveau à %1</translation>
    </message>
    <message>
        <source>The Sun rises again at %1</source>
        <translation>Le soleil se lève de nouveau à %1</translation>
    </message>
    <message>
        <source>The Moon sets again at %1</source>
        <translation>La lune se couche de nouveau à %1</translation>
    </message>
    <message>
        <source>The Sun sets again at %1</source>
        <translation>Le soleil se couche de nouveau à %1</translation>
    </message>
    <message>
        <source>The Moon crosses the meridian again at %1</source>
        <translation>La lune passe de nouveau au méridien à %1</translation>
    </message>
    <message>
        <source>The Sun crosses the meridian again at %1</source>
        <translation>Le soleil passe de nouveau au méridien à %1</translation>
    </message>
    <message>
        <source>At UTC%1</source>
        <extracomment>The offset from Universal Time of the clock that shows the time: &quot;At UTC+02:00&quot;.</extracomment>
        <translation>À l&apos;heure UTC%1</translation>
    </message>
    <message>
        <source>At noon of the day on the zone&apos;s clock</source>
        <translation>À midi du jour, à l&apos;heure du fuseau</translation>
    </message>
</context>
<context>
    <name>AlmanacText</name>
    <message>
        <source>(up all day)</source>
        <translation>(levé toute la journée)</translation>
    </message>
    <message>
        <source>(down all day)</source>
        <translation>(couché toute la journée)</translation>
    </message>
    <message>
        <source>up</source>
        <extracomment>In a column of rise or set times: the body stays above the horizon all day.</extracomment>
        <translation>levé</translation>
    </message>
    <message>
        <source>down</source>
        <translation>couché</translation>
    </message>
    <message>
        <source>of the computer</source>
        <translation>de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>%1 %2, zone %3</source>
        <extracomment>%1 latitude, %2 longitude, %3 the time zone: a name, &quot;UTC+01:00&quot; or &quot;of the computer (Europe/Berlin)&quot;.</extracomment>
        <translation>%1 %2, fuseau %3</translation>
    </message>
    <message>
        <source>, holidays of %1</source>
        <extracomment>%1: the German state, &quot;bayern&quot;.</extracomment>
        <translation>, jours fériés de %1</translation>
    </message>
    <message>
        <source>, classic method</source>
        <translation>, méthode classique</translation>
    </message>
    <message>
        <source>(legal holiday)</source>
        <translation>(jour férié légal)</translation>
    </message>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>week %1</source>
        <extracomment>%1: the week&apos;s number.</extracomment>
        <translation>semaine %1</translation>
    </message>
    <message>
        <source>; from %1 UTC%2</source>
        <extracomment>The clocks change on the day: %1 the clock time of the change, %2 the new offset.</extracomment>
        <translation>; dès %1 UTC%2</translation>
    </message>
    <message>
        <source>rise</source>
        <translation>lever</translation>
    </message>
    <message>
        <source>transit</source>
        <translation>passage</translation>
    </message>
    <message>
        <source>set</source>
        <translation>coucher</translation>
    </message>
    <message>
        <source>%1 (photograph slot %2)</source>
        <translation>%1 (photo n° %2)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Wk</source>
        <extracomment>The heading of the week&apos;s number in a table.</extracomment>
        <translation>Sem.</translation>
    </message>
    <message>
        <source>Moon rise</source>
        <translation>Lever lune</translation>
    </message>
    <message>
        <source>Sun rise</source>
        <translation>Lever soleil</translation>
    </message>
    <message>
        <source>Lit %</source>
        <translation>Éclairé %</translation>
    </message>
    <message>
        <source>Moon km</source>
        <translation>Lune km</translation>
    </message>
    <message>
        <source>Slot</source>
        <extracomment>The heading of the number of the phase&apos;s photograph, 1 to 31.</extracomment>
        <translation>N°</translation>
    </message>
    <message>
        <source>Fish</source>
        <extracomment>The heading of the column that marks good fishing days.</extracomment>
        <translation>Pêche</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>Zodiac</source>
        <translation>Zodiaque</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>In the column of good fishing days: the day is one.</extracomment>
        <translation>oui</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Moon</source>
        <extracomment>A label of the day&apos;s text, before the Moon&apos;s rise, transit and set.</extracomment>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Illuminated</source>
        <translation>Éclairée</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Phase</source>
        <extracomment>%1: the phase&apos;s name; %2: the number of its photograph, 1 to 31.</extracomment>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>Quartiers</translation>
    </message>
    <message>
        <source>Fishing</source>
        <translation>Pêche</translation>
    </message>
    <message>
        <source>good fishing day</source>
        <translation>bon jour de pêche</translation>
    </message>
    <message>
        <source>not a good fishing day</source>
        <translation>pas un bon jour de pêche</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Jour férié</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>How to get correct Moon and Sun data about your location:</source>
        <translation>Pour obtenir les données de la lune et du soleil chez vous :</translation>
    </message>
    <message>
        <source>1. Choose Time Zone (hint from the numbers under the map)</source>
        <translation>1. Choisir le fuseau (indiqué sous la carte)</translation>
    </message>
    <message>
        <source>Examples: New York:-4, Great Britain:0 Moscow:+3, Japan:+9</source>
        <translation>Ex. : New York -4, Royaume-Uni 0, Moscou +3, Japon +9</translation>
    </message>
    <message>
        <source>2. Mark +0.5 h (+30 min) if you are in for example:</source>
        <translation>2. Cocher +0,5 h (+30 min), par exemple en :</translation>
    </message>
    <message>
        <source>Middle Australia, India, Burma, Afghanistan or Venezuela</source>
        <translation>Australie centrale, Inde, Birmanie, Afghanistan, Venezuela</translation>
    </message>
    <message>
        <source>3. Mark Summer Time (added 1 h) if daylight saving time</source>
        <translation>3. Cocher Heure d&apos;été (+1 h) si elle s&apos;applique</translation>
    </message>
    <message>
        <source>4. Click on map where you are located</source>
        <translation>4. Cliquer sur la carte là où vous êtes</translation>
    </message>
    <message>
        <source>5. Look in map book or search the Internet and refine</source>
        <translation>5. Consulter un atlas ou Internet et préciser la</translation>
    </message>
    <message>
        <source>latitude and longitude to the left of the  map</source>
        <translation>latitude et la longitude à gauche de la carte</translation>
    </message>
    <message>
        <source>6. Click on &quot;Save settings&quot;</source>
        <translation>6. Cliquer sur « Enregistrer les réglages »</translation>
    </message>
    <message>
        <source>Button &quot;Change start of week&quot;:</source>
        <translation>Bouton « Changer le début de semaine » :</translation>
    </message>
    <message>
        <source> A week starts with Sunday or Monday in different countries</source>
        <translation>La semaine commence le dimanche ou le lundi selon le pays</translation>
    </message>
    <message>
        <source>Mark &quot;Show Good Fish Days&quot;:</source>
        <translation>Case « Bons jours de pêche » :</translation>
    </message>
    <message>
        <source>Shows a Fish Calendar (good fish days are marked green)</source>
        <translation>Affiche un calendrier de pêche (bons jours en vert)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Touches :</translation>
    </message>
    <message>
        <source>Tab: next control, Shift+Tab: previous; Space, Enter: press</source>
        <translation>Tab : suivant, Maj+Tab : précédent ; Espace, Entrée : appuyer</translation>
    </message>
    <message>
        <source>F1: help   Ctrl+S: save settings   Ctrl+Q: exit   Esc: minimize</source>
        <translation>F1 : aide  Ctrl+S : enregistrer  Ctrl+Q : quitter  Échap : réduire</translation>
    </message>
    <message>
        <source>Map: arrows move the cross-hair (Shift: by 10), Enter sets place</source>
        <translation>Carte : flèches déplacent le réticule (Maj : de 10), Entrée : lieu</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Day error, please choose day manually</source>
        <translation>Erreur de jour, veuillez choisir le jour à la main</translation>
    </message>
    <message>
        <source>The program could not restart itself and stays open</source>
        <translation>Le programme n&apos;a pas pu redémarrer et reste ouvert</translation>
    </message>
    <message>
        <source>+/- 1 day</source>
        <translation>+/- 1 jour</translation>
    </message>
    <message>
        <source>New Moon:</source>
        <translation>Nouv. lune :</translation>
    </message>
    <message>
        <source>First Quarter:</source>
        <translation variants="yes">
            <lengthvariant>Premier quartier :</lengthvariant>
            <lengthvariant>Prem. quart. :</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Full Moon:</source>
        <translation>Pleine lune :</translation>
    </message>
    <message>
        <source>Last Quarter:</source>
        <translation variants="yes">
            <lengthvariant>Dernier quartier :</lengthvariant>
            <lengthvariant>Dern. quart. :</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Show Lat. / Long.</source>
        <translation>Afficher lat. / long.</translation>
    </message>
    <message>
        <source>Decimal Degrees</source>
        <translation>Degrés décimaux</translation>
    </message>
    <message>
        <source>Degrees, Minutes</source>
        <translation>Degrés, minutes</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation variants="yes">
            <lengthvariant>Fuseau horaire :</lengthvariant>
            <lengthvariant>Fuseau :</lengthvariant>
        </translation>
    </message>
    <message>
        <source>+0.5h (+30 min)</source>
        <translation>+0,5 h (+30 min)</translation>
    </message>
    <message>
        <source>Summer Time</source>
        <translation>Heure d&apos;été</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Année :</translation>
    </message>
    <message>
        <source>Month:</source>
        <translation>Mois :</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Jour :</translation>
    </message>
    <message>
        <source>Start Program Minimized</source>
        <translation variants="yes">
            <lengthvariant>Démarrer le programme réduit</lengthvariant>
            <lengthvariant>Démarrer réduit</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Show Good Fish Days</source>
        <translation variants="yes">
            <lengthvariant>Bons jours de pêche</lengthvariant>
            <lengthvariant>Jours de pêche</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Classic Times</source>
        <translation variants="yes">
            <lengthvariant>Heures classiques</lengthvariant>
            <lengthvariant>Heures class.</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Rise, set and transit of the UT day by one correction step, quarter days of the mean cycle</source>
        <translation>Lever, coucher et passage du jour UT en une seule correction, quartiers selon le cycle moyen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Nivara 3.3 - a moon almanac for the Southern Hemisphere</source>
        <translation>Nivara 3.3 - un almanach lunaire pour l&apos;hémisphère sud</translation>
    </message>
    <message>
        <source>Home page: </source>
        <translation>Site web : </translation>
    </message>
    <message>
        <source>   E-mail: </source>
        <translation>   Courriel : </translation>
    </message>
    <message>
        <source>Credit: </source>
        <extracomment>The source of the Moon&apos;s photographs, before the name of the web site they come from.</extracomment>
        <translation>Photos : </translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Change start of week</source>
        <translation>Changer le début de semaine</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Moon Rise:</source>
        <translation variants="yes">
            <lengthvariant>Lever de la lune :</lengthvariant>
            <lengthvariant>Lever lune :</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Moon Transit:</source>
        <translation variants="yes">
            <lengthvariant>Passage de la lune :</lengthvariant>
            <lengthvariant>Passage lune :</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Moon Set:</source>
        <translation variants="yes">
            <lengthvariant>Coucher de la lune :</lengthvariant>
            <lengthvariant>Coucher lune :</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Moon Phase:</source>
        <translation variants="yes">
            <lengthvariant>Phase de la lune :</lengthvariant>
            <lengthvariant>Phase lune :</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Moon Distance:</source>
        <translation variants="yes">
            <lengthvariant>Distance de la lune :</lengthvariant>
            <lengthvariant>Distance lune :</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Sun Rise:</source>
        <translation variants="yes">
            <lengthvariant>Lever du soleil :</lengthvariant>
            <lengthvariant>Lever soleil :</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Sun Transit:</source>
        <translation variants="yes">
            <lengthvariant>Passage du soleil :</lengthvariant>
            <lengthvariant>Passage soleil :</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Sun Set:</source>
        <translation variants="yes">
            <lengthvariant>Coucher du soleil :</lengthvariant>
            <lengthvariant>Coucher soleil :</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>An error occurred during saving settings</source>
        <translation>Une erreur est survenue à l&apos;enregistrement des réglages</translation>
    </message>
    <message>
        <source>Settings saved, but the autostart entry was not written:</source>
        <translation>Réglages enregistrés, mais l&apos;entrée de démarrage automatique n&apos;a pas été écrite :</translation>
    </message>
    <message>
        <source>Settings saved, but the autostart entry was not removed:</source>
        <translation>Réglages enregistrés, mais l&apos;entrée de démarrage automatique n&apos;a pas été supprimée :</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Réglages enregistrés</translation>
    </message>
    <message>
        <source>Nivara 3.3 - the Southern Hemisphere</source>
        <translation>Nivara 3.3 - l&apos;hémisphère sud</translation>
    </message>
    <message>
        <source>World map, %1</source>
        <extracomment>What a screen reader calls the map. %1: the point its cross-hair or marker shows, &quot;59°N 18°E&quot;.</extracomment>
        <translation>Carte du monde, %1</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Latitude, degrees</source>
        <translation>Latitude en degrés</translation>
    </message>
    <message>
        <source>Latitude, hundredths of a degree</source>
        <translation>Latitude en centièmes de degré</translation>
    </message>
    <message>
        <source>Latitude, minutes</source>
        <translation>Latitude en minutes</translation>
    </message>
    <message>
        <source>Longitude, degrees</source>
        <translation>Longitude en degrés</translation>
    </message>
    <message>
        <source>Longitude, hundredths of a degree</source>
        <translation>Longitude en centièmes de degré</translation>
    </message>
    <message>
        <source>Longitude, minutes</source>
        <translation>Longitude en minutes</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>good fishing day</source>
        <extracomment>What a screen reader says of a day the calendar marks green.</extracomment>
        <translation>bon jour de pêche</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair a degree, with Shift ten degrees; Enter chooses its place</source>
        <translation>Les flèches déplacent le réticule d&apos;un degré, de dix avec Maj ; Entrée choisit ce lieu</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PhaseNames</name>
    <message>
        <source>new moon</source>
        <translation>nouvelle lune</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>premier quartier</translation>
    </message>
    <message>
        <source>full moon</source>
        <translation>pleine lune</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>dernier quartier</translation>
    </message>
    <message>
        <source>waxing crescent</source>
        <translation>premier croissant</translation>
    </message>
    <message>
        <source>waxing gibbous</source>
        <translation>gibbeuse croissante</translation>
    </message>
    <message>
        <source>waning gibbous</source>
        <translation>gibbeuse décroissante</translation>
    </message>
    <message>
        <source>waning crescent</source>
        <translation>dernier croissant</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of line numbers: &quot;3 to 7&quot;.</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>il dépasse %1 octets</translation>
    </message>
    <message>
        <source>%1: not read (%2)</source>
        <extracomment>%1: the file; %2: why it was not read.</extracomment>
        <translation>%1 : non lu (%2)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: its lines would take %2 bytes, more than the %3 that are read back, and the file was left as it was</source>
        <translation>Impossible de créer le fichier « %1 » : ses lignes occuperaient %2 octets, plus que les %3 relus, et le fichier est resté tel quel</translation>
    </message>
    <message>
        <source>An error occurred while loading preferences</source>
        <translation>Une erreur est survenue au chargement des réglages</translation>
    </message>
    <message>
        <source>%1: line %2 set to its default</source>
        <extracomment>%1: the file; %2: the number of its line.</extracomment>
        <translation>%1 : ligne %2 remise à sa valeur par défaut</translation>
    </message>
    <message>
        <source>%1: lines %2 set to their defaults</source>
        <translation>%1 : lignes %2 remises à leurs valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4</source>
        <extracomment>A day of the calendar: %1 weekday, %2 day of the month, %3 month, %4 year.</extracomment>
        <translation>%1 %2 %3 %4</translation>
    </message>
    <message>
        <source>today</source>
        <translation>aujourd&apos;hui</translation>
    </message>
    <message>
        <source>selected</source>
        <extracomment>The day that the calendar has chosen.</extracomment>
        <translation>sélectionné</translation>
    </message>
    <message>
        <source>Moon, %1, %2 % lit</source>
        <extracomment>The photograph of the Moon: %1 its phase (&quot;waxing crescent&quot;), %2 the percentage lit.</extracomment>
        <translation>Lune, %1, éclairée à %2 %</translation>
    </message>
</context>
<context>
    <name>Seasons</name>
    <message>
        <source>winter</source>
        <translation>hiver</translation>
    </message>
    <message>
        <source>spring</source>
        <translation>printemps</translation>
    </message>
    <message>
        <source>summer</source>
        <translation>été</translation>
    </message>
    <message>
        <source>autumn</source>
        <translation>automne</translation>
    </message>
</context>
<context>
    <name>TimeZones</name>
    <message>
        <source>-12 Pacific Ocean nations </source>
        <translation>-12 Pays de l&apos;océan Pacifique </translation>
    </message>
    <message>
        <source>-11 Pacific Ocean nations </source>
        <translation>-11 Pays de l&apos;océan Pacifique </translation>
    </message>
    <message>
        <source>-10 Hawaii </source>
        <translation>-10 Hawaï </translation>
    </message>
    <message>
        <source>-9  Alaska, Yukon </source>
        <translation>-9  Alaska, Yukon </translation>
    </message>
    <message>
        <source>-8  PST, Pacific USA, British Columbia </source>
        <translation>-8  PST, côte Pacifique des É.-U., Colombie-Britannique </translation>
    </message>
    <message>
        <source>-7  MST, Mountain USA, Alberta </source>
        <translation>-7  MST, Rocheuses des É.-U., Alberta </translation>
    </message>
    <message>
        <source>-6  CST, Central USA, Saskat., Manitoba, Central America </source>
        <translation>-6  CST, Centre des É.-U., Saskat., Manitoba, Am. centrale </translation>
    </message>
    <message>
        <source>-5  EST, Eastern USA, Ontario, Quebec </source>
        <translation>-5  EST, Est des É.-U., Ontario, Québec </translation>
    </message>
    <message>
        <source>-4  Labrador, New Brunswick, Nova Scotia </source>
        <translation>-4  Labrador, Nouveau-Brunswick, Nouvelle-Écosse </translation>
    </message>
    <message>
        <source>-3  Greenland </source>
        <translation>-3  Groenland </translation>
    </message>
    <message>
        <source>-2  Cape Verde </source>
        <translation>-2  Cap-Vert </translation>
    </message>
    <message>
        <source>-1  Atlantic Ocean </source>
        <translation>-1  Océan Atlantique </translation>
    </message>
    <message>
        <source>0   UTC, Britain, Ireland, Portugal, Western Africa </source>
        <translation>0   UTC, Royaume-Uni, Irlande, Portugal, Afrique de l&apos;Ouest </translation>
    </message>
    <message>
        <source>+1  CET, Western Europe, Algeria, Nigeria, Angola </source>
        <translation>+1  HEC, Europe de l&apos;Ouest, Algérie, Nigeria, Angola </translation>
    </message>
    <message>
        <source>+2  Eastern Europe, Balkans, Libya, Egypt, South Africa </source>
        <translation>+2  Europe de l&apos;Est, Balkans, Libye, Égypte, Afrique du Sud </translation>
    </message>
    <message>
        <source>+3  Moscow, Eastern Africa, Ethiopia, Kenya, Tanzania </source>
        <translation>+3  Moscou, Afrique de l&apos;Est, Éthiopie, Kenya, Tanzanie </translation>
    </message>
    <message>
        <source>+4  Samara (Russia) </source>
        <translation>+4  Samara (Russie) </translation>
    </message>
    <message>
        <source>+5  Yekaterinburg (Russia) </source>
        <translation>+5  Iekaterinbourg (Russie) </translation>
    </message>
    <message>
        <source>+6  Omsk (Russia), Bangladesh </source>
        <translation>+6  Omsk (Russie), Bangladesh </translation>
    </message>
    <message>
        <source>+7  Krasnoyarsk (Russia), Western Indonesia </source>
        <translation>+7  Krasnoïarsk (Russie), Indonésie occidentale </translation>
    </message>
    <message>
        <source>+8  China, Hong Kong, Irkutsk (Russia), Philippines, Central Indonesia, Western Australia </source>
        <translation>+8  Chine, Irkoutsk, Philippines, Indonésie centrale, Australie-Occ. </translation>
    </message>
    <message>
        <source>+9  Korea, Japan, Eastern Indonesia, Yakutsk (Russia)</source>
        <translation>+9  Corée, Japon, Indonésie orientale, Iakoutsk (Russie)</translation>
    </message>
    <message>
        <source>+10 Papua New Guinea, Eastern Australia, Vladivostok (Russia), </source>
        <translation>+10 Papouasie-Nouvelle-Guinée, Australie orientale, Vladivostok </translation>
    </message>
    <message>
        <source>+11 Magadan (Russia) </source>
        <translation>+11 Magadan (Russie) </translation>
    </message>
    <message>
        <source>+12 Kamchatka (Russia), Fiji, New Zealand </source>
        <translation>+12 Kamtchatka (Russie), Fidji, Nouvelle-Zélande </translation>
    </message>
    <message>
        <source>Computer&apos;s own time zone</source>
        <translation>Fuseau horaire de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Computer&apos;s own time zone, %1</source>
        <extracomment>The zone&apos;s name is that of the time-zone database (&quot;Europe/Stockholm&quot;).</extracomment>
        <translation>Fuseau horaire de l&apos;ordinateur, %1</translation>
    </message>
</context>
<context>
    <name>UrlLabel</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>Zodiac</name>
    <message>
        <source>Aquarius</source>
        <translation>Verseau</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Poissons</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>Bélier</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Taureau</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gémeaux</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Lion</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Vierge</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Scorpion</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagittaire</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricorne</translation>
    </message>
</context>
</TS>
