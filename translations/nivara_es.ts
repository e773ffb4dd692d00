<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Almanac</name>
    <message>
        <source>The Moon does not rise on this day</source>
        <translation>La luna no sale este día</translation>
    </message>
    <message>
        <source>The Sun does not rise on this day</source>
        <translation>El sol no sale este día</translation>
    </message>
    <message>
        <source>The Moon does not set on this day</source>
        <translation>La luna no se pone este día</translation>
    </message>
    <message>
        <source>The Sun does not set on this day</source>
        <translation>El sol no se pone este día</translation>
    </message>
    <message>
        <source>The Moon does not cross the meridian on this day</source>
        <translation>La luna no cruza el meridiano este día</translation>
    </message>
    <message>
        <source>The Sun does not cross the meridian on this day</source>
        <translation>El sol no cruza el meridiano este día</translation>
    </message>
    <message>
        <source>The Moon is up all day</source>
        <translation>La luna está sobre el horizonte todo el día</translation>
    </message>
    <message>
        <source>The Sun is up all day</source>
        <translation>El sol está sobre el horizonte todo el día</translation>
    </message>
    <message>
        <source>The Moon is down all day</source>
        <translation>La luna está bajo el horizonte todo el día</translation>
    </message>
    <message>
        <source>The Sun is down all day</source>
        <translation>El sol está bajo el horizonte todo el día</translation>
    </message>
    <message>
        <source>The Moon rises again at %1</source>
        <translation>La luna vuelve a salir a las %1</translation>
    </message>
    <message>
        <source>The Sun rises again at %1</source>
        <translation>El sol vuelve a salir a las %1</translation>
    </message>
    <message>
        <source>The Moon sets again at %1</source>
        <translation>La luna vuelve a ponerse a las %1</translation>
    </message>
    <message>
        <source>The Sun sets again at %1</source>
        <translation>El sol vuelve a ponerse a las %1</translation>
    </message>
    <message>
        <source>The Moon crosses the meridian again at %1</source>
        <translation>La luna vuelve a cruzar el meridiano a las %1</translation>
    </message>
    <message>
        <source>The Sun crosses the meridian again at %1</source>
        <translation>El sol vuelve a cruzar el meridiano a las %1</translation>
    </message>
    <message>
        <source>At UTC%1</source>
        <extracomment>The offset from Universal Time of the clock that shows the time: &quot;At UTC+02:00&quot;.</extracomment>
        <translation>En hora UTC%1</translation>
    </message>
    <message>
        <source>At noon of the day on the zone&apos;s clock</source>
        <translation>Al mediodía del día según la hora de la zona</translation>
    </message>
</context>
<context>
    <name>AlmanacText</name>
    <message>
        <source>(up all day)</source>
        <translation>(arriba todo el día)</translation>
    </message>
    <message>
        <source>(down all day)</source>
        <translation>(abajo todo el día)</translation>
    </message>
    <message>
        <source>up</source>
        <extracomment>In a column of rise or set times: the body stays above the horizon all day.</extracomment>
        <translation>arriba</translation>
    </message>
    <message>
        <source>down</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>of the computer</source>
        <translation>del ordenador</translation>
    </message>
    <message>
        <source>%1 %2, zone %3</source>
        <extracomment>%1 latitude, %2 longitude, %3 the time zone: a name, &quot;UTC+01:00&quot; or &quot;of the computer (Europe/Berlin)&quot;.</extracomment>
        <translation>%1 %2, zona %3</translation>
    </message>
    <message>
        <source>, holidays of %1</source>
        <extracomment>%1: the German state, &quot;bayern&quot;.</extracomment>
        <translation>, festivos de %1</translation>
    </message>
    <message>
        <source>, classic method</source>
        <translation>, método clásico</translation>
    </message>
    <message>
        <source>(legal holiday)</source>
        <translation>(festivo oficial)</translation>
    </message>
    <message>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
    <message>
        <source>week %1</source>
        <extracomment>%1: the week&apos;s number.</extracomment>
        <translation>semana %1</translation>
    </message>
    <message>
        <source>; from %1 UTC%2</source>
        <extracomment>The clocks change on the day: %1 the clock time of the change, %2 the new offset.</extracomment>
        <translation>; desde %1 UTC%2</translation>
    </message>
    <message>
        <source>rise</source>
        <translation>salida</translation>
    </message>
    <message>
        <source>transit</source>
        <translation>tránsito</translation>
    </message>
    <message>
        <source>set</source>
        <translation>puesta</translation>
    </message>
    <message>
        <source>%1 (photograph slot %2)</source>
        <translation>%1 (foto n.º %2)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Wk</source>
        <extracomment>The heading of the week&apos;s number in a table.</extracomment>
        <translation>Sem.</translation>
    </message>
    <message>
        <source>Moon rise</source>
        <translation>Salida luna</translation>
    </message>
    <message>
        <source>Sun rise</source>
        <translation>Salida sol</translation>
    </message>
    <message>
        <source>Lit %</source>
        <translation>Ilum. %</translation>
    </message>
    <message>
        <source>Moon km</source>
        <translation>Luna km</translation>
    </message>
    <message>
        <source>Slot</source>
        <extracomment>The heading of the number of the phase&apos;s photograph, 1 to 31.</extracomment>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Fish</source>
        <extracomment>The heading of the column that marks good fishing days.</extracomment>
        <translation>Pesca</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Estación</translation>
    </message>
    <message>
        <source>Zodiac</source>
        <translation>Zodiaco</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>In the column of good fishing days: the day is one.</extracomment>
        <translation>sí</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Moon</source>
        <extracomment>A label of the day&apos;s text, before the Moon&apos;s rise, transit and set.</extracomment>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Illuminated</source>
        <translation>Iluminada</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Phase</source>
        <extracomment>%1: the phase&apos;s name; %2: the number of its photograph, 1 to 31.</extracomment>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>Cuartos</translation>
    </message>
    <message>
        <source>Fishing</source>
        <translation>Pesca</translation>
    </message>
    <message>
        <source>good fishing day</source>
        <translation>buen día de pesca</translation>
    </message>
    <message>
        <source>not a good fishing day</source>
        <translation>no es buen día de pesca</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Festivo</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>How to get correct Moon and Sun data about your location:</source>
        <translation>Cómo obtener los datos de la luna y del sol de su lugar:</translation>
    </message>
    <message>
        <source>1. Choose Time Zone (hint from the numbers under the map)</source>
        <translation>1. Elija la zona horaria (vea los números bajo el mapa)</translation>
    </message>
    <message>
        <source>Examples: New York:-4, Great Britain:0 Moscow:+3, Japan:+9</source>
        <translation>Ej.: Nueva York:-4, Reino Unido:0, Moscú:+3, Japón:+9</translation>
    </message>
    <message>
        <source>2. Mark +0.5 h (+30 min) if you are in for example:</source>
        <translation>2. Marque +0,5 h (+30 min) si está por ejemplo en:</translation>
    </message>
    <message>
        <source>Middle Australia, India, Burma, Afghanistan or Venezuela</source>
        <translation>Australia central, India, Birmania, Afganistán, Venezuela</translation>
    </message>
    <message>
        <source>3. Mark Summer Time (added 1 h) if daylight saving time</source>
        <translation>3. Marque Hora de verano (+1 h) si está vigente</translation>
    </message>
    <message>
        <source>4. Click on map where you are located</source>
        <translation>4. Haga clic en el mapa donde se encuentra</translation>
    </message>
    <message>
        <source>5. Look in map book or search the Internet and refine</source>
        <translation>5. Consulte un atlas o Internet y ajuste la</translation>
    </message>
    <message>
        <source>latitude and longitude to the left of the  map</source>
        <translation>latitud y la longitud a la izquierda del mapa</translation>
    </message>
    <message>
        <source>6. Click on &quot;Save settings&quot;</source>
        <translation>6. Haga clic en «Guardar ajustes»</translation>
    </message>
    <message>
        <source>Button &quot;Change start of week&quot;:</source>
        <translation>Botón «Cambiar inicio de semana»:</translation>
    </message>
    <message>
        <source> A week starts with Sunday or Monday in different countries</source>
        <translation>La semana empieza en domingo o lunes según el país</translation>
    </message>
    <message>
        <source>Mark &quot;Show Good Fish Days&quot;:</source>
        <translation>Casilla «Mostrar días de pesca»:</translation>
    </message>
    <message>
        <source>Shows a Fish Calendar (good fish days are marked green)</source>
        <translation>Muestra un calendario de pesca (buenos días en verde)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Teclas:</translation>
    </message>
    <message>
        <source>Tab: next control, Shift+Tab: previous; Space, Enter: press</source>
        <translation>Tab: siguiente, Mayús+Tab: anterior; Espacio, Intro: pulsar</translation>
    </message>
    <message>
        <source>F1: help   Ctrl+S: save settings   Ctrl+Q: exit   Esc: minimize</source>
        <translation>F1: ayuda   Ctrl+S: guardar   Ctrl+Q: salir   Esc: minimizar</translation>
    </message>
    <message>
        <source>Map: arrows move the cross-hair (Shift: by 10), Enter sets place</source>
        <translation>Mapa: flechas mueven la cruz (Mayús: de 10 en 10), Intro: lugar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Day error, please choose day manually</source>
        <translation>Error en el día, elija el día a mano</translation>
    </message>
    <message>
        <source>The program could not restart itself and stays open</source>
        <translation>El programa no pudo reiniciarse y sigue abierto</translation>
    </message>
    <message>
        <source>+/- 1 day</source>
        <translation>+/- 1 día</translation>
    </message>
    <message>
        <source>New Moon:</source>
        <translation>Luna nueva:</translation>
    </message>
    <message>
        <source>First Quarter:</source>
        <translation variants="yes">
            <lengthvariant>Cuarto creciente:</lengthvariant>
            <lengthvariant>C. creciente:</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Full Moon:</source>
        <translation>Luna llena:</translation>
    </message>
    <message>
        <source>Last Quarter:</source>
        <translation variants="yes">
            <lengthvariant>Cuarto menguante:</lengthvariant>
            <lengthvariant>C. menguante:</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Show Lat. / Long.</source>
        <translation>Mostrar lat. / long.</translation>
    </message>
    <message>
        <source>Decimal Degrees</source>
        <translation>Grados decimales</translation>
    </message>
    <message>
        <source>Degrees, Minutes</source>
        <translation>Grados, minutos</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zona horaria:</translation>
    </message>
    <message>
        <source>+0.5h (+30 min)</source>
        <translation>+0,5 h (+30 min)</translation>
    </message>
    <message>
        <source>Summer Time</source>
        <translation variants="yes">
            <lengthvariant>Horario de verano</lengthvariant>
            <lengthvariant>Hora de verano</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Año:</translation>
    </message>
    <message>
        <source>Month:</source>
        <translation>Mes:</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Día:</translation>
    </message>
    <message>
        <source>Start Program Minimized</source>
        <translation variants="yes">
            <lengthvariant>Iniciar el programa minimizado</lengthvariant>
            <lengthvariant>Iniciar minimizado</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Show Good Fish Days</source>
        <translation variants="yes">
            <lengthvariant>Mostrar días de pesca</lengthvariant>
            <lengthvariant>Días de pesca</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Classic Times</source>
        <translation variants="yes">
            <lengthvariant>Horas clásicas</lengthvariant>
            <lengthvariant>Horas clás.</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Rise, set and transit of the UT day by one correction step, quarter days of the mean cycle</source>
        <translation>Salida, puesta y tránsito del día UT en un solo paso de corrección, cuartos según el ciclo medio</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nivara 3.3 - a moon almanac for the Southern Hemisphere</source>
        <translation>Nivara 3.3 - un almanaque lunar para el hemisferio sur</translation>
    </message>
    <message>
        <source>Home page: </source>
        <translation>Página web: </translation>
    </message>
    <message>
        <source>   E-mail: </source>
        <translation>   Correo: </translation>
    </message>
    <message>
        <source>Credit: </source>
        <extracomment>The source of the Moon&apos;s photographs, before the name of the web site they come from.</extracomment>
        <translation>Fotos: </translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Guardar ajustes</translation>
    </message>
    <message>
        <source>Change start of week</source>
        <translation>Cambiar inicio de semana</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Moon Rise:</source>
        <translation variants="yes">
            <lengthvariant>Salida de la luna:</lengthvariant>
            <lengthvariant>Salida luna:</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Moon Transit:</source>
        <translation variants="yes">
            <lengthvariant>Tránsito de la luna:</lengthvariant>
            <lengthvariant>Tránsito luna:</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Moon Set:</source>
        <translation variants="yes">
            <lengthvariant>Puesta de la luna:</lengthvariant>
            <lengthvariant>Puesta luna:</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Moon Phase:</source>
        <translation>Fase lunar:</translation>
    </message>
    <message>
        <source>Moon Distance:</source>
        <translation variants="yes">
            <lengthvariant>Distancia lunar:</lengthvariant>
            <lengthvariant>Dist. lunar:</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Sun Rise:</source>
        <translation variants="yes">
            <lengthvariant>Salida del sol:</lengthvariant>
            <lengthvariant>Salida sol:</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Sun Transit:</source>
        <translation variants="yes">
            <lengthvariant>Tránsito del sol:</lengthvariant>
            <lengthvariant>Tránsito sol:</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Sun Set:</source>
        <translation variants="yes">
            <lengthvariant>Puesta del sol:</lengthvariant>
            <lengthvariant>Puesta sol:</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>An error occurred during saving settings</source>
        <translation>Se produjo un error al guardar los ajustes</translation>
    </message>
    <message>
        <source>Settings saved, but the autostart entry was not written:</source>
        <translation>Ajustes guardados, pero la entrada de inicio automático no se escribió:</translation>
    </message>
    <message>
        <source>Settings saved, but the autostart entry was not removed:</source>
        <translation>Ajustes guardados, pero la entrada de inicio automático no se eliminó:</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Ajustes guardados</translation>
    </message>
    <message>
        <source>Nivara 3.3 - the Southern Hemisphere</source>
        <translation>Nivara 3.3 - el hemisferio sur</translation>
    </message>
    <message>
        <source>World map, %1</source>
        <extracomment>What a screen reader calls the map. %1: the point its cross-hair or marker shows, &quot;59°N 18°E&quot;.</extracomment>
        <translation>Mapa del mundo, %1</translation>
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
        <translation>Latitud, grados</translation>
    </message>
    <message>
        <source>Latitude, hundredths of a degree</source>
        <translation>Latitud, centésimas de grado</translation>
    </message>
    <message>
        <source>Latitude, minutes</source>
        <translation>Latitud, minutos</translation>
    </message>
    <message>
        <source>Longitude, degrees</source>
        <translation>Longitud, grados</translation>
    </message>
    <message>
        <source>Longitude, hundredths of a degree</source>
        <translation>Longitud, centésimas de grado</translation>
    </message>
    <message>
        <source>Longitude, minutes</source>
        <translation>Longitud, minutos</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>good fishing day</source>
        <extracomment>What a screen reader says of a day the calendar marks green.</extracomment>
        <translation>buen día de pesca</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair a degree, with Shift ten degrees; Enter chooses its place</source>
        <translation>Las flechas mueven la cruz un grado, con Mayús diez grados; Intro elige su lugar</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PhaseNames</name>
    <message>
        <source>new moon</source>
        <translation>luna nueva</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>cuarto creciente</translation>
    </message>
    <message>
        <source>full moon</source>
        <translation>luna llena</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>cuarto menguante</translation>
    </message>
    <message>
        <source>waxing crescent</source>
        <translation>luna creciente</translation>
    </message>
    <message>
        <source>waxing gibbous</source>
        <translation>gibosa creciente</translation>
    </message>
    <message>
        <source>waning gibbous</source>
        <translation>gibosa menguante</translation>
    </message>
    <message>
        <source>waning crescent</source>
        <translation>luna menguante</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of line numbers: &quot;3 to 7&quot;.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>%1: not read (%2)</source>
        <extracomment>%1: the file; %2: why it was not read.</extracomment>
        <translation>%1: no leído (%2)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: its lines would take %2 bytes, more than the %3 that are read back, and the file was left as it was</source>
        <translation>No se puede crear el archivo «%1»: sus líneas ocuparían %2 bytes, más que los %3 que se vuelven a leer, y el archivo quedó como estaba</translation>
    </message>
    <message>
        <source>An error occurred while loading preferences</source>
        <translation>Se produjo un error al cargar los ajustes</translation>
    </message>
    <message>
        <source>%1: line %2 set to its default</source>
        <extracomment>%1: the file; %2: the number of its line.</extracomment>
        <translation>%1: línea %2 restablecida a su valor predeterminado</translation>
    </message>
    <message>
        <source>%1: lines %2 set to their defaults</source>
        <translation>%1: líneas %2 restablecidas a sus valores predeterminados</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4</source>
        <extracomment>A day of the calendar: %1 weekday, %2 day of the month, %3 month, %4 year.</extracomment>
        <translation>%1, %2 de %3 de %4</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>selected</source>
        <extracomment>The day that the calendar has chosen.</extracomment>
        <translation>seleccionado</translation>
    </message>
    <message>
        <source>Moon, %1, %2 % lit</source>
        <extracomment>The photograph of the Moon: %1 its phase (&quot;waxing crescent&quot;), %2 the percentage lit.</extracomment>
        <translation>Luna, %1, iluminada al %2 %</translation>
    </message>
</context>
<context>
    <name>Seasons</name>
    <message>
        <source>winter</source>
        <translation>invierno</translation>
    </message>
    <message>
        <source>spring</source>
        <translation>primavera</translation>
    </message>
    <message>
        <source>summer</source>
        <translation>verano</translation>
    </message>
    <message>
        <source>autumn</source>
        <translation>otoño</translation>
    </message>
</context>
<context>
    <name>TimeZones</name>
    <message>
        <source>-12 Pacific Ocean nations </source>
        <translation>-12 Países del océano Pacífico </translation>
    </message>
    <message>
        <source>-11 Pacific Ocean nations </source>
        <translation>-11 Países del océano Pacífico </translation>
    </message>
    <message>
        <source>-10 Hawaii </source>
        <translation>-10 Hawái </translation>
    </message>
    <message>
        <source>-9  Alaska, Yukon </source>
        <translation>-9  Alaska, Yukón </translation>
    </message>
    <message>
        <source>-8  PST, Pacific USA, British Columbia </source>
        <translation>-8  PST, costa del Pacífico de EE. UU., Columbia Británica </translation>
    </message>
    <message>
        <source>-7  MST, Mountain USA, Alberta </source>
        <translation>-7  MST, Montañas de EE. UU., Alberta </translation>
    </message>
    <message>
        <source>-6  CST, Central USA, Saskat., Manitoba, Central America </source>
        <translation>-6  CST, Centro de EE. UU., Saskat., Manitoba, Centroamérica </translation>
    </message>
    <message>
        <source>-5  EST, Eastern USA, Ontario, Quebec </source>
        <translation>-5  EST, Este de EE. UU., Ontario, Quebec </translation>
    </message>
    <message>
        <source>-4  Labrador, New Brunswick, Nova Scotia </source>
        <translation>-4  Labrador, Nuevo Brunswick, Nueva Escocia </translation>
    </message>
    <message>
        <source>-3  Greenland </source>
        <translation>-3  Groenlandia </translation>
    </message>
    <message>
        <source>-2  Cape Verde </source>
        <translation>-2  Cabo Verde </translation>
    </message>
    <message>
        <source>-1  Atlantic Ocean </source>
        <translation>-1  Océano Atlántico </translation>
    </message>
    <message>
        <source>0   UTC, Britain, Ireland, Portugal, Western Africa </source>
        <translation>0   UTC, Reino Unido, Irlanda, Portugal, África occidental </translation>
    </message>
    <message>
        <source>+1  CET, Western Europe, Algeria, Nigeria, Angola </source>
        <translation>+1  CET, Europa occidental, Argelia, Nigeria, Angola </translation>
    </message>
    <message>
        <source>+2  Eastern Europe, Balkans, Libya, Egypt, South Africa </source>
        <translation>+2  Europa oriental, Balcanes, Libia, Egipto, Sudáfrica </translation>
    </message>
    <message>
        <source>+3  Moscow, Eastern Africa, Ethiopia, Kenya, Tanzania </source>
        <translation>+3  Moscú, África oriental, Etiopía, Kenia, Tanzania </translation>
    </message>
    <message>
        <source>+4  Samara (Russia) </source>
        <translation>+4  Samara (Rusia) </translation>
    </message>
    <message>
        <source>+5  Yekaterinburg (Russia) </source>
        <translation>+5  Ekaterimburgo (Rusia) </translation>
    </message>
    <message>
        <source>+6  Omsk (Russia), Bangladesh </source>
        <translation>+6  Omsk (Rusia), Bangladés </translation>
    </message>
    <message>
        <source>+7  Krasnoyarsk (Russia), Western Indonesia </source>
        <translation>+7  Krasnoyarsk (Rusia), Indonesia occidental </translation>
    </message>
    <message>
        <source>+8  China, Hong Kong, Irkutsk (Russia), Philippines, Central Indonesia, Western Australia </source>
        <translation>+8  China, Hong Kong, Irkutsk, Filipinas, Indonesia central, Australia Occ. </translation>
    </message>
    <message>
        <source>+9  Korea, Japan, Eastern Indonesia, Yakutsk (Russia)</source>
        <translation>+9  Corea, Japón, Indonesia oriental, Yakutsk (Rusia)</translation>
    </message>
    <message>
        <source>+10 Papua New Guinea, Eastern Australia, Vladivostok (Russia), </source>
        <translation>+10 Papúa Nueva Guinea, Australia oriental, Vladivostok (Rusia) </translation>
    </message>
    <message>
        <source>+11 Magadan (Russia) </source>
        <translation>+11 Magadán (Rusia) </translation>
    </message>
    <message>
        <source>+12 Kamchatka (Russia), Fiji, New Zealand </source>
        <translation>+12 Kamchatka (Rusia), Fiyi, Nueva Zelanda </translation>
    </message>
    <message>
        <source>Computer&apos;s own time zone</source>
        <translation>Zona horaria del ordenador</translation>
    </message>
    <message>
        <source>Computer&apos;s own time zone, %1</source>
        <extracomment>The zone&apos;s name is that of the time-zone database (&quot;Europe/Stockholm&quot;).</extracomment>
        <translation>Zona horaria del ordenador, %1</translation>
    </message>
</context>
<context>
    <name>UrlLabel</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>Zodiac</name>
    <message>
        <source>Aquarius</source>
        <translation>Acuario</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Piscis</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Tauro</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Géminis</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cáncer</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Escorpio</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagitario</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricornio</translation>
    </message>
</context>
</TS>
