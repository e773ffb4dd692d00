<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Almanac</name>
    <message>
        <source>The Moon does not rise on this day</source>
        <translation>Der Mond geht an diesem Tag nicht auf</translation>
    </message>
    <message>
        <source>The Sun does not rise on this day</source>
        <translation>Die Sonne geht an diesem Tag nicht auf</translation>
    </message>
    <message>
        <source>The Moon does not set on this day</source>
        <translation>Der Mond geht an diesem Tag nicht unter</translation>
    </message>
    <message>
        <source>The Sun does not set on this day</source>
        <translation>Die Sonne geht an diesem Tag nicht unter</translation>
    </message>
    <message>
        <source>The Moon does not cross the meridian on this day</source>
        <translation>Der Mond geht an diesem Tag nicht durch den Meridian</translation>
    </message>
    <message>
        <source>The Sun does not cross the meridian on this day</source>
        <translation>Die Sonne geht an diesem Tag nicht durch den Meridian</translation>
    </message>
    <message>
        <source>The Moon is up all day</source>
        <translation>Der Mond steht den ganzen Tag über dem Horizont</translation>
    </message>
    <message>
        <source>The Sun is up all day</source>
        <translation>Die Sonne steht den ganzen Tag über dem Horizont</translation>
    </message>
    <message>
        <source>The Moon is down all day</source>
        <translation>Der Mond bleibt den ganzen Tag unter dem Horizont</translation>
    </message>
    <message>
        <source>The Sun is down all day</source>
        <translation>Die Sonne bleibt den ganzen Tag unter dem Horizont</translation>
    </message>
    <message>
        <source>The Moon rises again at %1</source>
        <translation>Der Mond geht erneut auf um %1</translation>
    </message>
    <message>
        <source>The Sun rises again at %1</source>
        <translation>Die Sonne geht erneut auf um %1</translation>
    </message>
    <message>
        <source>The Moon sets again at %1</source>
        <translation>Der Mond geht erneut unter um %1</translation>
    </message>
    <message>
        <source>The Sun sets again at %1</source>
        <translation>Die Sonne geht erneut unter um %1</translation>
    </message>
    <message>
        <source>The Moon crosses the meridian again at %1</source>
        <translation>Der Mond geht erneut durch den Meridian um %1</translation>
    </message>
    <message>
        <source>The Sun crosses the meridian again at %1</source>
        <translation>Die Sonne geht erneut durch den Meridian um %1</translation>
    </message>
    <message>
        <source>At UTC%1</source>
        <extracomment>The offset from Universal Time of the clock that shows the time: &quot;At UTC+02:00&quot;.</extracomment>
        <translation>Zur Zeit UTC%1</translation>
    </message>
    <message>
        <source>At noon of the day on the zone&apos;s clock</source>
        <translation>Zum Mittag des Tages nach der Uhr der Zone</translation>
    </message>
</context>
<context>
    <name>AlmanacText</name>
    <message>
        <source>(up all day)</source>
        <translation>(den ganzen Tag auf)</translation>
    </message>
    <message>
        <source>(down all day)</source>
        <translation>(den ganzen Tag unter)</translation>
    </message>
    <message>
        <source>up</source>
        <extracomment>In a column of rise or set times: the body stays above the horizon all day.</extracomment>
        <translation>auf</translation>
    </message>
    <message>
        <source>down</source>
        <translation>unter</translation>
    </message>
    <message>
        <source>of the computer</source>
        <translation>des Computers</translation>
    </message>
    <message>
        <source>%1 %2, zone %3</source>
        <extracomment>%1 latitude, %2 longitude, %3 the time zone: a name, &quot;UTC+01:00&quot; or &quot;of the computer (Europe/Berlin)&quot;.</extracomment>
        <translation>%1 %2, Zone %3</translation>
    </message>
    <message>
        <source>, holidays of %1</source>
        <extracomment>%1: the German state, &quot;bayern&quot;.</extracomment>
        <translation>, Feiertage von %1</translation>
    </message>
    <message>
        <source>, classic method</source>
        <translation>, klassische Methode</translation>
    </message>
    <message>
        <source>(legal holiday)</source>
        <translation>(gesetzlicher Feiertag)</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>week %1</source>
        <extracomment>%1: the week&apos;s number.</extracomment>
        <translation>Woche %1</translation>
    </message>
    <message>
        <source>; from %1 UTC%2</source>
        <extracomment>The clocks change on the day: %1 the clock time of the change, %2 the new offset.</extracomment>
        <translation>; ab %1 UTC%2</translation>
    </message>
    <message>
        <source>rise</source>
        <translation>Aufgang</translation>
    </message>
    <message>
        <source>transit</source>
        <translation>Kulmination</translation>
    </message>
    <message>
        <source>set</source>
        <translation>Untergang</translation>
    </message>
    <message>
        <source>%1 (photograph slot %2)</source>
        <translation>%1 (Fotoplatz %2)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Wk</source>
        <extracomment>The heading of the week&apos;s number in a table.</extracomment>
        <translation>KW</translation>
    </message>
    <message>
        <source>Moon rise</source>
        <translation>Mondaufgang</translation>
    </message>
    <message>
        <source>Sun rise</source>
        <translation>Sonnenaufgang</translation>
    </message>
    <message>
        <source>Lit %</source>
        <translation>Hell %</translation>
    </message>
    <message>
        <source>Moon km</source>
        <translation>Mond km</translation>
    </message>
    <message>
        <source>Slot</source>
        <extracomment>The heading of the number of the phase&apos;s photograph, 1 to 31.</extracomment>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Fish</source>
        <extracomment>The heading of the column that marks good fishing days.</extracomment>
        <translation>Angeln</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Jahreszeit</translation>
    </message>
    <message>
        <source>Zodiac</source>
        <translation>Tierkreis</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>In the column of good fishing days: the day is one.</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Moon</source>
        <extracomment>A label of the day&apos;s text, before the Moon&apos;s rise, transit and set.</extracomment>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Illuminated</source>
        <translation>Beleuchtet</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Phase</source>
        <extracomment>%1: the phase&apos;s name; %2: the number of its photograph, 1 to 31.</extracomment>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>Viertel</translation>
    </message>
    <message>
        <source>Fishing</source>
        <translation>Angeln</translation>
    </message>
    <message>
        <source>good fishing day</source>
        <translation>guter Angeltag</translation>
    </message>
    <message>
        <source>not a good fishing day</source>
        <translation>kein guter Angeltag</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Feiertag</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>How to get correct Moon and Sun data about your location:</source>
        <translation>So erhalten Sie die Mond- und Sonnendaten Ihres Ortes:</translation>
    </message>
    <message>
        <source>1. Choose Time Zone (hint from the numbers under the map)</source>
        <translation>1. Zeitzone wählen (Hinweis: Zahlen unter der Karte)</translation>
    </message>
    <message>
        <source>Examples: New York:-4, Great Britain:0 Moscow:+3, Japan:+9</source>
        <translation>Z. B.: New York:-4, Großbritannien:0, Moskau:+3, Japan:+9</translation>
    </message>
    <message>
        <source>2. Mark +0.5 h (+30 min) if you are in for example:</source>
        <translation>2. +0,5 h (+30 min) ankreuzen, etwa in:</translation>
    </message>
    <message>
        <source>Middle Australia, India, Burma, Afghanistan or Venezuela</source>
        <translation>Zentralaustralien, Indien, Birma, Afghanistan, Venezuela</translation>
    </message>
    <message>
        <source>3. Mark Summer Time (added 1 h) if daylight saving time</source>
        <translation>3. Sommerzeit (plus 1 h) ankreuzen, wenn sie gilt</translation>
    </message>
    <message>
        <source>4. Click on map where you are located</source>
        <translation>4. Auf der Karte auf Ihren Ort klicken</translation>
    </message>
    <message>
        <source>5. Look in map book or search the Internet and refine</source>
        <translation>5. Im Atlas oder Internet nachsehen und Breite und</translation>
    </message>
    <message>
        <source>latitude and longitude to the left of the  map</source>
        <translation>Länge links neben der Karte genauer einstellen</translation>
    </message>
    <message>
        <source>6. Click on &quot;Save settings&quot;</source>
        <translation>6. Auf „Einstellungen speichern“ klicken</translation>
    </message>
    <message>
        <source>Button &quot;Change start of week&quot;:</source>
        <translation>Schaltfläche „Wochenbeginn ändern“:</translation>
    </message>
    <message>
        <source> A week starts with Sunday or Monday in different countries</source>
        <translation> Je nach Land beginnt die Woche am Sonntag oder Montag</translation>
    </message>
    <message>
        <source>Mark &quot;Show Good Fish Days&quot;:</source>
        <translation>Kästchen „Gute Angeltage zeigen“:</translation>
    </message>
    <message>
        <source>Shows a Fish Calendar (good fish days are marked green)</source>
        <translation>Zeigt einen Angelkalender (gute Angeltage sind grün)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Tasten:</translation>
    </message>
    <message>
        <source>Tab: next control, Shift+Tab: previous; Space, Enter: press</source>
        <translation>Tab, Umschalt+Tab: vor, zurück; Leertaste, Eingabe: drücken</translation>
    </message>
    <message>
        <source>F1: help   Ctrl+S: save settings   Ctrl+Q: exit   Esc: minimize</source>
        <translation>F1: Hilfe  Strg+S: speichern  Strg+Q: beenden  Esc: minimieren</translation>
    </message>
    <message>
        <source>Map: arrows move the cross-hair (Shift: by 10), Enter sets place</source>
        <translation>Karte: Pfeile schieben das Kreuz (Umschalt: 10), Eingabe: Ort</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Day error, please choose day manually</source>
        <translation>Fehler beim Tag, bitte den Tag von Hand wählen</translation>
    </message>
    <message>
        <source>The program could not restart itself and stays open</source>
        <translation>Das Programm konnte sich nicht neu starten und bleibt offen</translation>
    </message>
    <message>
        <source>+/- 1 day</source>
        <translation>+/- 1 Tag</translation>
    </message>
    <message>
        <source>New Moon:</source>
        <translation>Neumond:</translation>
    </message>
    <message>
        <source>First Quarter:</source>
        <translation variants="yes">
            <lengthvariant>Erstes Viertel:</lengthvariant>
            <lengthvariant>1. Viertel:</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Full Moon:</source>
        <translation>Vollmond:</translation>
    </message>
    <message>
        <source>Last Quarter:</source>
        <translation variants="yes">
            <lengthvariant>Letztes Viertel:</lengthvariant>
            <lengthvariant>Letzt. Viertel:</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Show Lat. / Long.</source>
        <translation>Breite / Länge zeigen</translation>
    </message>
    <message>
        <source>Decimal Degrees</source>
        <translation>Dezimalgrad</translation>
    </message>
    <message>
        <source>Degrees, Minutes</source>
        <translation>Grad, Minuten</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>+0.5h (+30 min)</source>
        <translation>+0,5 h (+30 min)</translation>
    </message>
    <message>
        <source>Summer Time</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Jahr:</translation>
    </message>
    <message>
        <source>Month:</source>
        <translation>Monat:</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Tag:</translation>
    </message>
    <message>
        <source>Start Program Minimized</source>
        <translation variants="yes">
            <lengthvariant>Programm minimiert starten</lengthvariant>
            <lengthvariant>Minimiert starten</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Show Good Fish Days</source>
        <translation variants="yes">
            <lengthvariant>Gute Angeltage zeigen</lengthvariant>
            <lengthvariant>Angeltage zeigen</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Classic Times</source>
        <translation variants="yes">
            <lengthvariant>Klassische Zeiten</lengthvariant>
            <lengthvariant>Klass. Zeiten</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Rise, set and transit of the UT day by one correction step, quarter days of the mean cycle</source>
        <translation>Auf-, Untergang und Kulmination des UT-Tages in einem Korrekturschritt, Viertel nach dem mittleren Zyklus</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nivara 3.3 - a moon almanac for the Southern Hemisphere</source>
        <translation>Nivara 3.3 - ein Mondkalender für die Südhalbkugel</translation>
    </message>
    <message>
        <source>Home page: </source>
        <translation>Webseite: </translation>
    </message>
    <message>
        <source>   E-mail: </source>
        <translation>   E-Mail: </translation>
    </message>
    <message>
        <source>Credit: </source>
        <extracomment>The source of the Moon&apos;s photographs, before the name of the web site they come from.</extracomment>
        <translation>Fotos: </translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Change start of week</source>
        <translation>Wochenbeginn ändern</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Moon Rise:</source>
        <translation>Mondaufgang:</translation>
    </message>
    <message>
        <source>Moon Transit:</source>
        <translation variants="yes">
            <lengthvariant>Mondkulmination:</lengthvariant>
            <lengthvariant>Mondkulm.:</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Moon Set:</source>
        <translation>Monduntergang:</translation>
    </message>
    <message>
        <source>Moon Phase:</source>
        <translation>Mondphase:</translation>
    </message>
    <message>
        <source>Moon Distance:</source>
        <translation variants="yes">
            <lengthvariant>Mondentfernung:</lengthvariant>
            <lengthvariant>Mondentf.:</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Sun Rise:</source>
        <translation>Sonnenaufgang:</translation>
    </message>
    <message>
        <source>Sun Transit:</source>
        <translation variants="yes">
            <lengthvariant>Sonnenkulmination:</lengthvariant>
            <lengthvariant>Sonnenkulm.:</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Sun Set:</source>
        <translation variants="yes">
            <lengthvariant>Sonnenuntergang:</lengthvariant>
            <lengthvariant>Sonnenunterg.:</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>An error occurred during saving settings</source>
        <translation>Beim Speichern der Einstellungen ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Settings saved, but the autostart entry was not written:</source>
        <translation>Einstellungen gespeichert, aber der Autostart-Eintrag wurde nicht geschrieben:</translation>
    </message>
    <message>
        <source>Settings saved, but the autostart entry was not removed:</source>
        <translation>Einstellungen gespeichert, aber der Autostart-Eintrag wurde nicht entfernt:</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Einstellungen gespeichert</translation>
    </message>
    <message>
        <source>Nivara 3.3 - the Southern Hemisphere</source>
        <translation>Nivara 3.3 - die Südhalbkugel</translation>
    </message>
    <message>
        <source>World map, %1</source>
        <extracomment>What a screen reader calls the map. %1: the point its cross-hair or marker shows, &quot;59°N 18°E&quot;.</extracomment>
        <translation>Weltkarte, %1</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Latitude, degrees</source>
        <translation>Breite, Grad</translation>
    </message>
    <message>
        <source>Latitude, hundredths of a degree</source>
        <translation>Breite, Hundertstelgrad</translation>
    </message>
    <message>
        <source>Latitude, minutes</source>
        <translation>Breite, Minuten</translation>
    </message>
    <message>
        <source>Longitude, degrees</source>
        <translation>Länge, Grad</translation>
    </message>
    <message>
        <source>Longitude, hundredths of a degree</source>
        <translation>Länge, Hundertstelgrad</translation>
    </message>
    <message>
        <source>Longitude, minutes</source>
        <translation>Länge, Minuten</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>good fishing day</source>
        <extracomment>What a screen reader says of a day the calendar marks green.</extracomment>
        <translation>guter Angeltag</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair a degree, with Shift ten degrees; Enter chooses its place</source>
        <translation>Die Pfeiltasten bewegen das Fadenkreuz um ein Grad, mit Umschalt um zehn Grad; die Eingabetaste wählt seinen Ort</translation>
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
        <translation>Neumond</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>erstes Viertel</translation>
    </message>
    <message>
        <source>full moon</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>letztes Viertel</translation>
    </message>
    <message>
        <source>waxing crescent</source>
        <translation>zunehmende Sichel</translation>
    </message>
    <message>
        <source>waxing gibbous</source>
        <translation>zunehmender Mond</translation>
    </message>
    <message>
        <source>waning gibbous</source>
        <translation>abnehmender Mond</translation>
    </message>
    <message>
        <source>waning crescent</source>
        <translation>abnehmende Sichel</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of line numbers: &quot;3 to 7&quot;.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>sie ist größer als %1 Byte</translation>
    </message>
    <message>
        <source>%1: not read (%2)</source>
        <extracomment>%1: the file; %2: why it was not read.</extracomment>
        <translation>%1: nicht gelesen (%2)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: its lines would take %2 bytes, more than the %3 that are read back, and the file was left as it was</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden: Ihre Zeilen bräuchten %2 Byte, mehr als die %3, die wieder gelesen werden; die Datei blieb, wie sie war</translation>
    </message>
    <message>
        <source>An error occurred while loading preferences</source>
        <translation>Beim Laden der Einstellungen ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>%1: line %2 set to its default</source>
        <extracomment>%1: the file; %2: the number of its line.</extracomment>
        <translation>%1: Zeile %2 auf ihren Standardwert gesetzt</translation>
    </message>
    <message>
        <source>%1: lines %2 set to their defaults</source>
        <translation>%1: Zeilen %2 auf ihre Standardwerte gesetzt</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4</source>
        <extracomment>A day of the calendar: %1 weekday, %2 day of the month, %3 month, %4 year.</extracomment>
        <translation>%1, %2. %3 %4</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>selected</source>
        <extracomment>The day that the calendar has chosen.</extracomment>
        <translation>ausgewählt</translation>
    </message>
    <message>
        <source>Moon, %1, %2 % lit</source>
        <extracomment>The photograph of the Moon: %1 its phase (&quot;waxing crescent&quot;), %2 the percentage lit.</extracomment>
        <translation>Mond, %1, zu %2 % beleuchtet</translation>
    </message>
</context>
<context>
    <name>Seasons</name>
    <message>
        <source>winter</source>
        <translation>Winter</translation>
    </message>
    <message>
        <source>spring</source>
        <translation>Frühling</translation>
    </message>
    <message>
        <source>summer</source>
        <translation>Sommer</translation>
    </message>
    <message>
        <source>autumn</source>
        <translation>Herbst</translation>
    </message>
</context>
<context>
    <name>TimeZones</name>
    <message>
        <source>-12 Pacific Ocean nations </source>
        <translation>-12 Pazifikstaaten </translation>
    </message>
    <message>
        <source>-11 Pacific Ocean nations </source>
        <translation>-11 Pazifikstaaten </translation>
    </message>
    <message>
        <source>-10 Hawaii </source>
        <translation>-10 Hawaii </translation>
    </message>
    <message>
        <source>-9  Alaska, Yukon </source>
        <translation>-9  Alaska, Yukon </translation>
    </message>
    <message>
        <source>-8  PST, Pacific USA, British Columbia </source>
        <translation>-8  PST, US-Pazifikküste, British Columbia </translation>
    </message>
    <message>
        <source>-7  MST, Mountain USA, Alberta </source>
        <translation>-7  MST, US-Rocky Mountains, Alberta </translation>
    </message>
    <message>
        <source>-6  CST, Central USA, Saskat., Manitoba, Central America </source>
        <translation>-6  CST, Zentrale USA, Saskat., Manitoba, Mittelamerika </translation>
    </message>
    <message>
        <source>-5  EST, Eastern USA, Ontario, Quebec </source>
        <translation>-5  EST, Ost-USA, Ontario, Québec </translation>
    </message>
    <message>
        <source>-4  Labrador, New Brunswick, Nova Scotia </source>
        <translation>-4  Labrador, New Brunswick, Nova Scotia </translation>
    </message>
    <message>
        <source>-3  Greenland </source>
        <translation>-3  Grönland </translation>
    </message>
    <message>
        <source>-2  Cape Verde </source>
        <translation>-2  Kap Verde </translation>
    </message>
    <message>
        <source>-1  Atlantic Ocean </source>
        <translation>-1  Atlantik </translation>
    </message>
    <message>
        <source>0   UTC, Britain, Ireland, Portugal, Western Africa </source>
        <translation>0   UTC, Großbritannien, Irland, Portugal, Westafrika </translation>
    </message>
    <message>
        <source>+1  CET, Western Europe, Algeria, Nigeria, Angola </source>
        <translation>+1  MEZ, Westeuropa, Algerien, Nigeria, Angola </translation>
    </message>
    <message>
        <source>+2  Eastern Europe, Balkans, Libya, Egypt, South Africa </source>
        <translation>+2  Osteuropa, Balkan, Libyen, Ägypten, Südafrika </translation>
    </message>
    <message>
        <source>+3  Moscow, Eastern Africa, Ethiopia, Kenya, Tanzania </source>
        <translation>+3  Moskau, Ostafrika, Äthiopien, Kenia, Tansania </translation>
    </message>
    <message>
        <source>+4  Samara (Russia) </source>
        <translation>+4  Samara (Russland) </translation>
    </message>
    <message>
        <source>+5  Yekaterinburg (Russia) </source>
        <translation>+5  Jekaterinburg (Russland) </translation>
    </message>
    <message>
        <source>+6  Omsk (Russia), Bangladesh </source>
        <translation>+6  Omsk (Russland), Bangladesch </translation>
    </message>
    <message>
        <source>+7  Krasnoyarsk (Russia), Western Indonesia </source>
        <translation>+7  Krasnojarsk (Russland), Westindonesien </translation>
    </message>
    <message>
        <source>+8  China, Hong Kong, Irkutsk (Russia), Philippines, Central Indonesia, Western Australia </source>
        <translation>+8  China, Irkutsk, Philippinen, Mittelindonesien, Westaustralien </translation>
    </message>
    <message>
        <source>+9  Korea, Japan, Eastern Indonesia, Yakutsk (Russia)</source>
        <translation>+9  Korea, Japan, Ostindonesien, Jakutsk (Russland)</translation>
    </message>
    <message>
        <source>+10 Papua New Guinea, Eastern Australia, Vladivostok (Russia), </source>
        <translation>+10 Papua-Neuguinea, Ostaustralien, Wladiwostok (Russland) </translation>
    </message>
    <message>
        <source>+11 Magadan (Russia) </source>
        <translation>+11 Magadan (Russland) </translation>
    </message>
    <message>
        <source>+12 Kamchatka (Russia), Fiji, New Zealand </source>
        <translation>+12 Kamtschatka (Russland), Fidschi, Neuseeland </translation>
    </message>
    <message>
        <source>Computer&apos;s own time zone</source>
        <translation>Zeitzone des Computers</translation>
    </message>
    <message>
        <source>Computer&apos;s own time zone, %1</source>
        <extracomment>The zone&apos;s name is that of the time-zone database (&quot;Europe/Stockholm&quot;).</extracomment>
        <translation>Zeitzone des Computers, %1</translation>
    </message>
</context>
<context>
    <name>UrlLabel</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>Zodiac</name>
    <message>
        <source>Aquarius</source>
        <translation>Wassermann</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Fische</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>Widder</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Stier</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Zwillinge</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Krebs</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Löwe</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Jungfrau</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Waage</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Skorpion</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Schütze</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Steinbock</translation>
    </message>
</context>
</TS>
