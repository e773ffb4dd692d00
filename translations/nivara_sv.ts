<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>Almanac</name>
    <message>
        <source>The Moon does not rise on this day</source>
        <translation>Månen går inte upp denna dag</translation>
    </message>
    <message>
        <source>The Sun does not rise on this day</source>
        <translation>Solen går inte upp denna dag</translation>
    </message>
    <message>
        <source>The Moon does not set on this day</source>
        <translation>Månen går inte ned denna dag</translation>
    </message>
    <message>
        <source>The Sun does not set on this day</source>
        <translation>Solen går inte ned denna dag</translation>
    </message>
    <message>
        <source>The Moon does not cross the meridian on this day</source>
        <translation>Månen passerar inte meridianen denna dag</translation>
    </message>
    <message>
        <source>The Sun does not cross the meridian on this day</source>
        <translation>Solen passerar inte meridianen denna dag</translation>
    </message>
    <message>
        <source>The Moon is up all day</source>
        <translation>Månen är uppe hela dagen</translation>
    </message>
    <message>
        <source>The Sun is up all day</source>
        <translation>Solen är uppe hela dagen</translation>
    </message>
    <message>
        <source>The Moon is down all day</source>
        <translation>Månen är nere hela dagen</translation>
    </message>
    <message>
        <source>The Sun is down all day</source>
        <translation>Solen är nere hela dagen</translation>
    </message>
    <message>
        <source>The Moon rises again at %1</source>
        <translation>Månen går upp igen kl. %1</translation>
    </message>
    <message>
        <source>The Sun rises again at %1</source>
        <translation>Solen går upp igen kl. %1</translation>
    </message>
    <message>
        <source>The Moon sets again at %1</source>
        <translation>Månen går ned igen kl. %1</translation>
    </message>
    <message>
        <source>The Sun sets again at %1</source>
        <translation>Solen går ned igen kl. %1</translation>
    </message>
    <message>
        <source>The Moon crosses the meridian again at %1</source>
        <translation>Månen passerar meridianen igen kl. %1</translation>
    </message>
    <message>
        <source>The Sun crosses the meridian again at %1</source>
        <translation>Solen passerar meridianen igen kl. %1</translation>
    </message>
    <message>
        <source>At UTC%1</source>
        <extracomment>The offset from Universal Time of the clock that shows the time: &quot;At UTC+02:00&quot;.</extracomment>
        <translation>Enligt UTC%1</translation>
    </message>
    <message>
        <source>At noon of the day on the zone&apos;s clock</source>
        <translation>Vid middagstid enligt zonens klocka</translation>
    </message>
</context>
<context>
    <name>AlmanacText</name>
    <message>
        <source>(up all day)</source>
        <translation>(uppe hela dagen)</translation>
    </message>
    <message>
        <source>(down all day)</source>
        <translation>(nere hela dagen)</translation>
    </message>
    <message>
        <source>up</source>
        <extracomment>In a column of rise or set times: the body stays above the horizon all day.</extracomment>
        <translation>uppe</translation>
    </message>
    <message>
        <source>down</source>
        <translation>nere</translation>
    </message>
    <message>
        <source>of the computer</source>
        <translation>datorns</translation>
    </message>
    <message>
        <source>%1 %2, zone %3</source>
        <extracomment>%1 latitude, %2 longitude, %3 the time zone: a name, &quot;UTC+01:00&quot; or &quot;of the computer (Europe/Berlin)&quot;.</extracomment>
        <translation>%1 %2, zon %3</translation>
    </message>
    <message>
        <source>, holidays of %1</source>
        <extracomment>%1: the German state, &quot;bayern&quot;.</extracomment>
        <translation>, helgdagar i %1</translation>
    </message>
    <message>
        <source>, classic method</source>
        <translation>, klassisk metod</translation>
    </message>
    <message>
        <source>(legal holiday)</source>
        <translation>(allmän helgdag)</translation>
    </message>
    <message>
        <source>January</source>
        <translation>januari</translation>
    </message>
    <message>
        <source>February</source>
        <translation>februari</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>april</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maj</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>augusti</translation>
    </message>
    <message>
        <source>September</source>
        <translation>september</translation>
    </message>
    <message>
        <source>October</source>
        <translation>oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>november</translation>
    </message>
    <message>
        <source>December</source>
        <translation>december</translation>
    </message>
    <message>
        <source>week %1</source>
        <extracomment>%1: the week&apos;s number.</extracomment>
        <translation>vecka %1</translation>
    </message>
    <message>
        <source>; from %1 UTC%2</source>
        <extracomment>The clocks change on the day: %1 the clock time of the change, %2 the new offset.</extracomment>
        <translation>; från %1 UTC%2</translation>
    </message>
    <message>
        <source>rise</source>
        <translation>uppgång</translation>
    </message>
    <message>
        <source>transit</source>
        <translation>meridianpassage</translation>
    </message>
    <message>
        <source>set</source>
        <translation>nedgång</translation>
    </message>
    <message>
        <source>%1 (photograph slot %2)</source>
        <translation>%1 (fotoplats %2)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Wk</source>
        <extracomment>The heading of the week&apos;s number in a table.</extracomment>
        <translation>V.</translation>
    </message>
    <message>
        <source>Moon rise</source>
        <translation>Månuppgång</translation>
    </message>
    <message>
        <source>Sun rise</source>
        <translation>Soluppgång</translation>
    </message>
    <message>
        <source>Lit %</source>
        <translation>Belyst %</translation>
    </message>
    <message>
        <source>Moon km</source>
        <translation>Måne km</translation>
    </message>
    <message>
        <source>Slot</source>
        <extracomment>The heading of the number of the phase&apos;s photograph, 1 to 31.</extracomment>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Fish</source>
        <extracomment>The heading of the column that marks good fishing days.</extracomment>
        <translation>Fiske</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Årstid</translation>
    </message>
    <message>
        <source>Zodiac</source>
        <translation>Stjärntecken</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>In the column of good fishing days: the day is one.</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Moon</source>
        <extracomment>A label of the day&apos;s text, before the Moon&apos;s rise, transit and set.</extracomment>
        <translation>Måne</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Illuminated</source>
        <translation>Belyst</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Avstånd</translation>
    </message>
    <message>
        <source>Phase</source>
        <extracomment>%1: the phase&apos;s name; %2: the number of its photograph, 1 to 31.</extracomment>
        <translation>Fas</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>Kvarter</translation>
    </message>
    <message>
        <source>Fishing</source>
        <translation>Fiske</translation>
    </message>
    <message>
        <source>good fishing day</source>
        <translation>bra fiskedag</translation>
    </message>
    <message>
        <source>not a good fishing day</source>
        <translation>ingen bra fiskedag</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Helgdag</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>How to get correct Moon and Sun data about your location:</source>
        <translation>Så får du rätt mån- och soldata för din plats:</translation>
    </message>
    <message>
        <source>1. Choose Time Zone (hint from the numbers under the map)</source>
        <translation>1. Välj tidszon (ledtråd: siffrorna under kartan)</translation>
    </message>
    <message>
        <source>Examples: New York:-4, Great Britain:0 Moscow:+3, Japan:+9</source>
        <translation>T.ex.: New York:-4, Storbritannien:0, Moskva:+3, Japan:+9</translation>
    </message>
    <message>
        <source>2. Mark +0.5 h (+30 min) if you are in for example:</source>
        <translation>2. Kryssa i +0,5 h (+30 min) om du är i t.ex.:</translation>
    </message>
    <message>
        <source>Middle Australia, India, Burma, Afghanistan or Venezuela</source>
        <translation>Centrala Australien, Indien, Burma, Afghanistan, Venezuela</translation>
    </message>
    <message>
        <source>3. Mark Summer Time (added 1 h) if daylight saving time</source>
        <translation>3. Kryssa i Sommartid (plus 1 h) när den gäller</translation>
    </message>
    <message>
        <source>4. Click on map where you are located</source>
        <translation>4. Klicka på kartan där du befinner dig</translation>
    </message>
    <message>
        <source>5. Look in map book or search the Internet and refine</source>
        <translation>5. Slå upp i en atlas eller på Internet och justera</translation>
    </message>
    <message>
        <source>latitude and longitude to the left of the  map</source>
        <translation>latitud och longitud till vänster om kartan</translation>
    </message>
    <message>
        <source>6. Click on &quot;Save settings&quot;</source>
        <translation>6. Klicka på ”Spara inställningar”</translation>
    </message>
    <message>
        <source>Button &quot;Change start of week&quot;:</source>
        <translation>Knappen ”Ändra veckans början”:</translation>
    </message>
    <message>
        <source> A week starts with Sunday or Monday in different countries</source>
        <translation> Veckan börjar på söndag eller måndag i olika länder</translation>
    </message>
    <message>
        <source>Mark &quot;Show Good Fish Days&quot;:</source>
        <translation>Rutan ”Visa bra fiskedagar”:</translation>
    </message>
    <message>
        <source>Shows a Fish Calendar (good fish days are marked green)</source>
        <translation>Visar en fiskekalender (bra fiskedagar är gröna)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Tangenter:</translation>
    </message>
    <message>
        <source>Tab: next control, Shift+Tab: previous; Space, Enter: press</source>
        <translation>Tab: nästa, Skift+Tab: föregående; Mellanslag, Retur: tryck</translation>
    </message>
    <message>
        <source>F1: help   Ctrl+S: save settings   Ctrl+Q: exit   Esc: minimize</source>
        <translation>F1: hjälp   Ctrl+S: spara   Ctrl+Q: avsluta   Esc: minimera</translation>
    </message>
    <message>
        <source>Map: arrows move the cross-hair (Shift: by 10), Enter sets place</source>
        <translation>Karta: pilarna flyttar hårkorset (Skift: 10 i taget), Retur: plats</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Day error, please choose day manually</source>
        <translation>Fel på dagen, välj dagen för hand</translation>
    </message>
    <message>
        <source>The program could not restart itself and stays open</source>
        <translation>Programmet kunde inte starta om sig självt och förblir öppet</translation>
    </message>
    <message>
        <source>+/- 1 day</source>
        <translation>+/- 1 dag</translation>
    </message>
    <message>
        <source>New Moon:</source>
        <translation>Nymåne:</translation>
    </message>
    <message>
        <source>First Quarter:</source>
        <translation>Första kvarter:</translation>
    </message>
    <message>
        <source>Full Moon:</source>
        <translation>Fullmåne:</translation>
    </message>
    <message>
        <source>Last Quarter:</source>
        <translation>Sista kvarter:</translation>
    </message>
    <message>
        <source>Show Lat. / Long.</source>
        <translation>Visa lat. / long.</translation>
    </message>
    <message>
        <source>Decimal Degrees</source>
        <translation>Decimalgrader</translation>
    </message>
    <message>
        <source>Degrees, Minutes</source>
        <translation>Grader, minuter</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tidszon:</translation>
    </message>
    <message>
        <source>+0.5h (+30 min)</source>
        <translation>+0,5 h (+30 min)</translation>
    </message>
    <message>
        <source>Summer Time</source>
        <translation>Sommartid</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>År:</translation>
    </message>
    <message>
        <source>Month:</source>
        <translation>Månad:</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Dag:</translation>
    </message>
    <message>
        <source>Start Program Minimized</source>
        <translation variants="yes">
            <lengthvariant>Starta programmet minimerat</lengthvariant>
            <lengthvariant>Starta minimerad</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Show Good Fish Days</source>
        <translation variants="yes">
            <lengthvariant>Visa bra fiskedagar</lengthvariant>
            <lengthvariant>Visa fiskedagar</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Classic Times</source>
        <translation variants="yes">
            <lengthvariant>Klassiska tider</lengthvariant>
            <lengthvariant>Klass. tider</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Rise, set and transit of the UT day by one correction step, quarter days of the mean cycle</source>
        <translation>Upp- och nedgång och meridianpassage för UT-dygnet i ett korrektionssteg, kvarter enligt medelcykeln</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nivara 3.3 - a moon almanac for the Southern Hemisphere</source>
        <translation>Nivara 3.3 - en månalmanacka för södra halvklotet</translation>
    </message>
    <message>
        <source>Home page: </source>
        <translation>Webbplats: </translation>
    </message>
    <message>
        <source>   E-mail: </source>
        <translation>   E-post: </translation>
    </message>
    <message>
        <source>Credit: </source>
        <extracomment>The source of the Moon&apos;s photographs, before the name of the web site they come from.</extracomment>
        <translation>Foton: </translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Spara inställningar</translation>
    </message>
    <message>
        <source>Change start of week</source>
        <translation>Ändra veckans början</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Moon Rise:</source>
        <translation>Månuppgång:</translation>
    </message>
    <message>
        <source>Moon Transit:</source>
        <translation variants="yes">
            <lengthvariant>Månens meridianpassage:</lengthvariant>
            <lengthvariant>Månen i meridian:</lengthvariant>
            <lengthvariant>Månpassage:</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Moon Set:</source>
        <translation>Månnedgång:</translation>
    </message>
    <message>
        <source>Moon Phase:</source>
        <translation>Månfas:</translation>
    </message>
    <message>
        <source>Moon Distance:</source>
        <translation>Månavstånd:</translation>
    </message>
    <message>
        <source>Sun Rise:</source>
        <translation>Soluppgång:</translation>
    </message>
    <message>
        <source>Sun Transit:</source>
        <translation variants="yes">
            <lengthvariant>Solens meridianpassage:</lengthvariant>
            <lengthvariant>Solen i meridian:</lengthvariant>
            <lengthvariant>Solpassage:</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Sun Set:</source>
        <translation>Solnedgång:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>An error occurred during saving settings</source>
        <translation>Ett fel uppstod när inställningarna sparades</translation>
    </message>
    <message>
        <source>Settings saved, but the autostart entry was not written:</source>
        <translation>Inställningarna sparades, men autostartposten skrevs inte:</translation>
    </message>
    <message>
        <source>Settings saved, but the autostart entry was not removed:</source>
        <translation>Inställningarna sparades, men autostartposten togs inte bort:</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Inställningarna sparades</translation>
    </message>
    <message>
        <source>Nivara 3.3 - the Southern Hemisphere</source>
        <translation>Nivara 3.3 - södra halvklotet</translation>
    </message>
    <message>
        <source>World map, %1</source>
        <extracomment>What a screen reader calls the map. %1: the point its cross-hair or marker shows, &quot;59°N 18°E&quot;.</extracomment>
        <translation>Världskarta, %1</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Latitude, degrees</source>
        <translation>Latitud, grader</translation>
    </message>
    <message>
        <source>Latitude, hundredths of a degree</source>
        <translation>Latitud, hundradels grader</translation>
    </message>
    <message>
        <source>Latitude, minutes</source>
        <translation>Latitud, minuter</translation>
    </message>
    <message>
        <source>Longitude, degrees</source>
        <translation>Longitud, grader</translation>
    </message>
    <message>
        <source>Longitude, hundredths of a degree</source>
        <translation>Longitud, hundradels grader</translation>
    </message>
    <message>
        <source>Longitude, minutes</source>
        <translation>Longitud, minuter</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Tidszon</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>År</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Månad</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>good fishing day</source>
        <extracomment>What a screen reader says of a day the calendar marks green.</extracomment>
        <translation>bra fiskedag</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair a degree, with Shift ten degrees; Enter chooses its place</source>
        <translation>Piltangenterna flyttar hårkorset en grad, med Skift tio grader; Retur väljer platsen</translation>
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
        <translation>nymåne</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>första kvarter</translation>
    </message>
    <message>
        <source>full moon</source>
        <translation>fullmåne</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>sista kvarter</translation>
    </message>
    <message>
        <source>waxing crescent</source>
        <translation>tilltagande skära</translation>
    </message>
    <message>
        <source>waxing gibbous</source>
        <translation>tilltagande gibbös måne</translation>
    </message>
    <message>
        <source>waning gibbous</source>
        <translation>avtagande gibbös måne</translation>
    </message>
    <message>
        <source>waning crescent</source>
        <translation>avtagande skära</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of line numbers: &quot;3 to 7&quot;.</extracomment>
        <translation>%1 till %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> och </translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>den är större än %1 byte</translation>
    </message>
    <message>
        <source>%1: not read (%2)</source>
        <extracomment>%1: the file; %2: why it was not read.</extracomment>
        <translation>%1: lästes inte (%2)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: its lines would take %2 bytes, more than the %3 that are read back, and the file was left as it was</source>
        <translation>Filen ”%1” kan inte skapas: raderna skulle ta %2 byte, mer än de %3 som läses tillbaka, och filen lämnades som den var</translation>
    </message>
    <message>
        <source>An error occurred while loading preferences</source>
        <translation>Ett fel uppstod när inställningarna lästes in</translation>
    </message>
    <message>
        <source>%1: line %2 set to its default</source>
        <extracomment>%1: the file; %2: the number of its line.</extracomment>
        <translation>%1: rad %2 återställd till standardvärdet</translation>
    </message>
    <message>
        <source>%1: lines %2 set to their defaults</source>
        <translation>%1: raderna %2 återställda till standardvärdena</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Sunday</source>
        <translation>söndag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>måndag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>tisdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>onsdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>torsdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>fredag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>lördag</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4</source>
        <extracomment>A day of the calendar: %1 weekday, %2 day of the month, %3 month, %4 year.</extracomment>
        <translation>%1 %2 %3 %4</translation>
    </message>
    <message>
        <source>today</source>
        <translation>i dag</translation>
    </message>
    <message>
        <source>selected</source>
        <extracomment>The day that the calendar has chosen.</extracomment>
        <translation>vald</translation>
    </message>
    <message>
        <source>Moon, %1, %2 % lit</source>
        <extracomment>The photograph of the Moon: %1 its phase (&quot;waxing crescent&quot;), %2 the percentage lit.</extracomment>
        <translation>Månen, %1, %2 % belyst</translation>
    </message>
</context>
<context>
    <name>Seasons</name>
    <message>
        <source>winter</source>
        <translation>vinter</translation>
    </message>
    <message>
        <source>spring</source>
        <translation>vår</translation>
    </message>
    <message>
        <source>summer</source>
        <translation>sommar</translation>
    </message>
    <message>
        <source>autumn</source>
        <translation>höst</translation>
    </message>
</context>
<context>
    <name>TimeZones</name>
    <message>
        <source>-12 Pacific Ocean nations </source>
        <translation>-12 Stilla havets önationer </translation>
    </message>
    <message>
        <source>-11 Pacific Ocean nations </source>
        <translation>-11 Stilla havets önationer </translation>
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
        <translation>-8  PST, USA:s västkust, British Columbia </translation>
    </message>
    <message>
        <source>-7  MST, Mountain USA, Alberta </source>
        <translation>-7  MST, USA:s bergsstater, Alberta </translation>
    </message>
    <message>
        <source>-6  CST, Central USA, Saskat., Manitoba, Central America </source>
        <translation>-6  CST, Centrala USA, Saskat., Manitoba, Centralamerika </translation>
    </message>
    <message>
        <source>-5  EST, Eastern USA, Ontario, Quebec </source>
        <translation>-5  EST, Östra USA, Ontario, Québec </translation>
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
        <translation>-1  Atlanten </translation>
    </message>
    <message>
        <source>0   UTC, Britain, Ireland, Portugal, Western Africa </source>
        <translation>0   UTC, Storbritannien, Irland, Portugal, Västafrika </translation>
    </message>
    <message>
        <source>+1  CET, Western Europe, Algeria, Nigeria, Angola </source>
        <translation>+1  CET, Västeuropa, Algeriet, Nigeria, Angola </translation>
    </message>
    <message>
        <source>+2  Eastern Europe, Balkans, Libya, Egypt, South Africa </source>
        <translation>+2  Östeuropa, Balkan, Libyen, Egypten, Sydafrika </translation>
    </message>
    <message>
        <source>+3  Moscow, Eastern Africa, Ethiopia, Kenya, Tanzania </source>
        <translation>+3  Moskva, Östafrika, Etiopien, Kenya, Tanzania </translation>
    </message>
    <message>
        <source>+4  Samara (Russia) </source>
        <translation>+4  Samara (Ryssland) </translation>
    </message>
    <message>
        <source>+5  Yekaterinburg (Russia) </source>
        <translation>+5  Jekaterinburg (Ryssland) </translation>
    </message>
    <message>
        <source>+6  Omsk (Russia), Bangladesh </source>
        <translation>+6  Omsk (Ryssland), Bangladesh </translation>
    </message>
    <message>
        <source>+7  Krasnoyarsk (Russia), Western Indonesia </source>
        <translation>+7  Krasnojarsk (Ryssland), Västra Indonesien </translation>
    </message>
    <message>
        <source>+8  China, Hong Kong, Irkutsk (Russia), Philippines, Central Indonesia, Western Australia </source>
        <translation>+8  Kina, Irkutsk, Filippinerna, centrala Indonesien, Västaustralien </translation>
    </message>
    <message>
        <source>+9  Korea, Japan, Eastern Indonesia, Yakutsk (Russia)</source>
        <translation>+9  Korea, Japan, Östra Indonesien, Jakutsk (Ryssland)</translation>
    </message>
    <message>
        <source>+10 Papua New Guinea, Eastern Australia, Vladivostok (Russia), </source>
        <translation>+10 Papua Nya Guinea, Östra Australien, Vladivostok (Ryssland) </translation>
    </message>
    <message>
        <source>+11 Magadan (Russia) </source>
        <translation>+11 Magadan (Ryssland) </translation>
    </message>
    <message>
        <source>+12 Kamchatka (Russia), Fiji, New Zealand </source>
        <translation>+12 Kamtjatka (Ryssland), Fiji, Nya Zeeland </translation>
    </message>
    <message>
        <source>Computer&apos;s own time zone</source>
        <translation>Datorns egen tidszon</translation>
    </message>
    <message>
        <source>Computer&apos;s own time zone, %1</source>
        <extracomment>The zone&apos;s name is that of the time-zone database (&quot;Europe/Stockholm&quot;).</extracomment>
        <translation>Datorns egen tidszon, %1</translation>
    </message>
</context>
<context>
    <name>UrlLabel</name>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
</context>
<context>
    <name>Zodiac</name>
    <message>
        <source>Aquarius</source>
        <translation>Vattumannen</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Fiskarna</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>Väduren</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Oxen</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Tvillingarna</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Kräftan</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Lejonet</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Jungfrun</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Vågen</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Skorpionen</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Skytten</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Stenbocken</translation>
    </message>
</context>
</TS>
