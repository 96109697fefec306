<?php
// Writes the outline "PHP 8": the functions grouped as the PHP manual groups them (those PHP
// deprecates in a group of their own), then the classes with their public methods and constants,
// the constants, those of each extension in a group, the magic constants and methods, predefined
// variables and keywords.
// generate.sh runs it with Debian's php8.2-cli without any php.ini (-n) and with the extensions
// of EXTENSIONS loaded by hand, so that the output depends on nothing else that is installed:
//   php -n -d extension=... php8_outline.php OUTPUT_FOLDER

const PHP_RELEASE = '8.2';
// The extensions of Debian's php8.2-{cli,bcmath,curl,gd,intl,mbstring,mysql,pgsql,sqlite3,xml,zip}
// that run in a web server, and those built into the interpreter. pcntl is built in but works on
// the command line only, as do posix, readline and sysv*, which are not loaded; FFI and OPcache
// are no extensions a page calls.
const EXTENSIONS = ['bcmath', 'calendar', 'Core', 'ctype', 'curl', 'date', 'dom', 'exif',
    'fileinfo', 'filter', 'ftp', 'gd', 'gettext', 'hash', 'iconv', 'intl', 'json', 'libxml',
    'mbstring', 'mysqli', 'mysqlnd', 'openssl', 'pcntl', 'pcre', 'PDO', 'pdo_mysql', 'pdo_pgsql',
    'pdo_sqlite', 'pgsql', 'Phar', 'random', 'Reflection', 'session', 'shmop', 'SimpleXML',
    'sockets', 'sodium', 'SPL', 'sqlite3', 'standard', 'tokenizer', 'xml', 'xmlreader',
    'xmlwriter', 'xsl', 'zip', 'zlib'];
const COMMAND_LINE_ONLY = ['pcntl'];
const COMMAND_LINE_FUNCTIONS = ['cli_get_process_title', 'cli_set_process_title'];

// The manual's title of each extension whose functions or constants form one group.
const TITLES = ['bcmath' => 'BCMath', 'calendar' => 'Calendar', 'ctype' => 'Ctype',
    'curl' => 'cURL', 'date' => 'Date/Time', 'dom' => 'DOM', 'exif' => 'Exif',
    'fileinfo' => 'Fileinfo', 'filter' => 'Filter', 'ftp' => 'FTP', 'gd' => 'GD and Image',
    'gettext' => 'Gettext', 'hash' => 'Hash', 'iconv' => 'iconv', 'intl' => 'intl',
    'json' => 'JSON', 'libxml' => 'libxml', 'mbstring' => 'Multibyte String',
    'mysqli' => 'MySQLi', 'openssl' => 'OpenSSL', 'pcre' => 'PCRE', 'PDO' => 'PDO',
    'pgsql' => 'PostgreSQL', 'random' => 'Random', 'session' => 'Sessions',
    'shmop' => 'Shared Memory', 'SimpleXML' => 'SimpleXML', 'sockets' => 'Sockets',
    'sodium' => 'Sodium', 'SPL' => 'SPL', 'sqlite3' => 'SQLite3', 'tokenizer' => 'Tokenizer',
    'xml' => 'XML Parser', 'xmlwriter' => 'XMLWriter', 'xsl' => 'XSL', 'zip' => 'Zip',
    'zlib' => 'Zlib'];

// The functions of the Core and standard extensions, placed in the manual's chapters. A name
// ending in "*" takes every function that begins with it.
const CHAPTERS = [
    'Arrays' => 'array_* arsort asort compact count current end extract in_array key key_exists '
        . 'krsort ksort natcasesort natsort next pos prev range reset rsort shuffle sizeof sort '
        . 'uasort uksort usort',
    'Classes/Objects' => 'class_alias class_exists enum_exists get_called_class get_class '
        . 'get_class_methods get_class_vars get_declared_classes get_declared_interfaces '
        . 'get_declared_traits get_mangled_object_vars get_object_vars get_parent_class '
        . 'interface_exists is_a is_subclass_of method_exists property_exists trait_exists',
    'Date/Time' => 'gettimeofday microtime strptime',
    'Directories' => 'chdir chroot closedir dir getcwd opendir readdir rewinddir scandir',
    'Error handling' => 'debug_backtrace debug_print_backtrace error_clear_last error_get_last '
        . 'error_log error_reporting restore_error_handler restore_exception_handler '
        . 'set_error_handler set_exception_handler trigger_error user_error',
    'Filesystem' => 'basename chgrp chmod chown clearstatcache copy dirname disk_free_space '
        . 'disk_total_space diskfreespace fclose fdatasync feof fflush fgetc fgetcsv fgets file '
        . 'file_exists file_get_contents file_put_contents fileatime filectime filegroup '
        . 'fileinode filemtime fileowner fileperms filesize filetype flock fnmatch fopen '
        . 'fpassthru fputcsv fputs fread fscanf fseek fstat fsync ftell ftruncate fwrite glob '
        . 'is_dir is_executable is_file is_link is_readable is_uploaded_file is_writable '
        . 'is_writeable lchgrp lchown link linkinfo lstat mkdir move_uploaded_file '
        . 'parse_ini_file parse_ini_string pathinfo pclose popen readfile readlink realpath '
        . 'realpath_cache_get realpath_cache_size rename rewind rmdir set_file_buffer stat '
        . 'symlink tempnam tmpfile touch umask unlink',
    'Function handling' => 'call_user_func call_user_func_array forward_static_call '
        . 'forward_static_call_array func_get_arg func_get_args func_num_args function_exists '
        . 'get_defined_functions register_shutdown_function register_tick_function '
        . 'unregister_tick_function',
    'GD and Image' => 'getimagesize getimagesizefromstring image_type_to_extension '
        . 'image_type_to_mime_type iptcembed iptcparse',
    'Mail' => 'mail',
    'Math' => 'abs acos acosh asin asinh atan atan2 atanh base_convert bindec ceil cos cosh '
        . 'decbin dechex decoct deg2rad exp expm1 fdiv floor fmod hexdec hypot intdiv is_finite '
        . 'is_infinite is_nan log log10 log1p max min octdec pi pow rad2deg round sin sinh sqrt '
        . 'tan tanh',
    'Misc.' => 'connection_aborted connection_status constant define defined ftok get_browser '
        . 'highlight_file highlight_string hrtime ignore_user_abort pack php_strip_whitespace '
        . 'show_source sleep sys_getloadavg time_nanosleep time_sleep_until uniqid unpack usleep',
    'Network' => 'checkdnsrr closelog dns_check_record dns_get_mx dns_get_record fsockopen '
        . 'gethostbyaddr gethostbyname gethostbynamel gethostname getmxrr getprotobyname '
        . 'getprotobynumber getservbyname getservbyport header header_register_callback '
        . 'header_remove headers_list headers_sent http_response_code inet_ntop inet_pton ip2long '
        . 'long2ip net_get_interfaces openlog pfsockopen setcookie setrawcookie socket_get_status '
        . 'socket_set_blocking socket_set_timeout syslog',
    'Output control' => 'flush ob_* output_add_rewrite_var output_reset_rewrite_vars',
    'Password hashing' => 'password_*',
    'PHP options and information' => 'assert assert_options dl extension_loaded gc_* '
        . 'get_cfg_var get_current_user get_defined_constants get_extension_funcs '
        . 'get_include_path get_included_files get_loaded_extensions get_required_files '
        . 'get_resources getenv getlastmod getmygid getmyinode getmypid getmyuid getopt getrusage '
        . 'ini_* memory_get_peak_usage memory_get_usage memory_reset_peak_usage '
        . 'php_ini_loaded_file php_ini_scanned_files php_sapi_name php_uname phpcredits phpinfo '
        . 'phpversion putenv set_include_path set_time_limit sys_get_temp_dir version_compare '
        . 'zend_version',
    'Program execution' => 'escapeshellarg escapeshellcmd exec passthru proc_* shell_exec system',
    'Streams' => 'stream_*',
    'Strings' => 'addcslashes addslashes bin2hex chop chr chunk_split convert_uudecode '
        . 'convert_uuencode count_chars crc32 crypt explode fprintf get_html_translation_table '
        . 'hebrev hex2bin html_entity_decode htmlentities htmlspecialchars htmlspecialchars_decode '
        . 'implode join lcfirst levenshtein localeconv ltrim md5 md5_file metaphone nl2br '
        . 'nl_langinfo number_format ord parse_str printf quoted_printable_decode '
        . 'quoted_printable_encode quotemeta rtrim setlocale sha1 sha1_file similar_text soundex '
        . 'sprintf sscanf str_* strcasecmp strchr strcmp strcoll strcspn strip_tags stripcslashes '
        . 'stripos stripslashes stristr strlen strnatcasecmp strnatcmp strncasecmp strncmp '
        . 'strpbrk strpos strrchr strrev strripos strrpos strspn strstr strtok strtolower '
        . 'strtoupper strtr substr substr_compare substr_count substr_replace trim ucfirst '
        . 'ucwords utf8_decode utf8_encode vfprintf vprintf vsprintf wordwrap',
    'URLs' => 'base64_decode base64_encode get_headers get_meta_tags http_build_query parse_url '
        . 'rawurldecode rawurlencode urldecode urlencode',
    'Variable handling' => 'boolval debug_zval_dump doubleval floatval get_debug_type '
        . 'get_defined_vars get_resource_id get_resource_type gettype intval is_array is_bool '
        . 'is_callable is_countable is_double is_float is_int is_integer is_iterable is_long '
        . 'is_null is_numeric is_object is_resource is_scalar is_string print_r serialize settype '
        . 'strval unserialize var_dump var_export',
];

function fail(string $message): never
{
    fwrite(STDERR, "php8_outline.php: $message\n");
    exit(1);
}

function byName(array $list): array
{
    $list = array_values(array_unique($list));
    natcasesort($list);
    return array_values($list);
}

// The chapter of a Core or standard function; fails for one the table does not place, or places
// twice, so that a newer PHP cannot slip a function into the wrong group unseen.
function chapterOf(string $function): string
{
    $found = [];
    foreach (CHAPTERS as $chapter => $names) {
        foreach (explode(' ', $names) as $name) {
            $prefix = rtrim($name, '*');
            if ($name === $function || ($prefix !== $name && str_starts_with($function, $prefix))) {
                $found[] = $chapter;
            }
        }
    }
    if (count($found) !== 1) {
        fail("$function is in " . (count($found) ? implode(', ', $found) : 'no chapter'));
    }
    return $found[0];
}

$folder = $argv[1] ?? fail('usage: php8_outline.php OUTPUT_FOLDER');
if (PHP_MAJOR_VERSION . '.' . PHP_MINOR_VERSION !== PHP_RELEASE) {
    fail('needs PHP ' . PHP_RELEASE . ', this is PHP ' . PHP_VERSION);
}
$loaded = get_loaded_extensions();
$wrong = array_merge(array_diff(EXTENSIONS, $loaded), array_diff($loaded, EXTENSIONS));
if ($wrong) {
    fail('the loaded extensions differ from the wanted ones in: ' . implode(' ', $wrong));
}

$groups = [];
$classes = [];
foreach (EXTENSIONS as $name) {
    if (in_array($name, COMMAND_LINE_ONLY, true)) {
        continue;
    }
    foreach ((new ReflectionExtension($name))->getClassNames() as $class) {
        if (strpos($class, '\\') === false || str_starts_with($class, 'Random\\')) {
            $classes[] = $class;
        }
    }
    foreach (get_extension_funcs($name) ?: [] as $function) {
        if (in_array($function, COMMAND_LINE_FUNCTIONS, true)) {
            continue;
        }
        if ((new ReflectionFunction($function))->isDeprecated()) {
            $group = 'Deprecated';
        } elseif ($name === 'Core' || $name === 'standard') {
            $group = chapterOf($function);
        } else {
            $group = TITLES[$name] ?? fail("extension $name has no title");
        }
        $groups[$group][] = $function;
    }
}
$titles = array_keys($groups);
natcasesort($titles);

$lines = ['Functions'];
foreach ($titles as $title) {
    $lines[] = ' ' . $title;
    foreach (byName($groups[$title]) as $function) {
        $lines[] = '  ' . $function;
    }
}

// A class's constants and public methods as one writes them: "PDO::ATTR_ERRMODE",
// "DateTime::createFromFormat", and "->format" after an object. What every exception has from
// Exception or Error is listed under those two alone.
function membersOf(string $class): array
{
    $reflection = new ReflectionClass($class);
    $members = [];
    foreach ($reflection->getReflectionConstants(ReflectionClassConstant::IS_PUBLIC) as $constant) {
        $members[] = "$class::" . $constant->getName();
    }
    $statics = [];
    $methods = [];
    foreach ($reflection->getMethods(ReflectionMethod::IS_PUBLIC) as $method) {
        $declaring = $method->getDeclaringClass()->getName();
        if (str_starts_with($method->getName(), '__') ||
            ($declaring !== $class && in_array($declaring, ['Exception', 'Error'], true))) {
            continue;
        }
        if ($method->isStatic()) {
            $statics[] = "$class::" . $method->getName();
        } else {
            $methods[] = '->' . $method->getName();
        }
    }
    return array_merge(byName($members), byName($statics), byName($methods));
}

$lines[] = 'Classes';
foreach (byName($classes) as $class) {
    $lines[] = ' ' . $class;
    foreach (membersOf($class) as $member) {
        $lines[] = '  ' . $member;
    }
}

$constants = get_defined_constants(true);
$lines[] = 'Constants';
$general = [];
foreach (['Core', 'date', 'pcre', 'standard', 'mbstring'] as $extension) {
    $general = array_merge($general, array_keys($constants[$extension]));
}
foreach (byName($general) as $constant) {
    $lines[] = ' ' . $constant;
}
$groupsOfConstants = [
    'Constants FILTER_*' => array_keys($constants['filter']),
    'Constants JSON_*' => array_keys($constants['json']),
    'Constants PDO::*' => array_map(fn($c) => "PDO::$c",
                                    array_keys((new ReflectionClass('PDO'))->getConstants())),
];
// The other extensions' constants (CURLOPT_*, MYSQLI_*, IMG_*, ...), each under its manual title.
$byTitle = [];
foreach (EXTENSIONS as $extension) {
    if (in_array($extension, ['Core', 'date', 'pcre', 'standard', 'mbstring', 'filter', 'json'],
                 true) || in_array($extension, COMMAND_LINE_ONLY, true) ||
        empty($constants[$extension])) {
        continue;
    }
    $title = TITLES[$extension] ?? fail("extension $extension has no title");
    $byTitle['Constants ' . $title] = array_keys($constants[$extension]);
}
ksort($byTitle, SORT_NATURAL | SORT_FLAG_CASE);
$groupsOfConstants += $byTitle;
foreach ($groupsOfConstants as $title => $list) {
    $lines[] = $title;
    foreach (byName($list) as $constant) {
        $lines[] = ' ' . $constant;
    }
}

$lines[] = 'Magic constants';
foreach (['__CLASS__', '__DIR__', '__FILE__', '__FUNCTION__', '__LINE__', '__METHOD__',
          '__NAMESPACE__', '__TRAIT__', '::class'] as $magic) {
    $lines[] = ' ' . $magic;
}

$lines[] = 'Magic methods';
foreach (['__call', '__callStatic', '__clone', '__construct', '__debugInfo', '__destruct', '__get',
          '__invoke', '__isset', '__serialize', '__set', '__set_state', '__sleep', '__toString',
          '__unserialize', '__unset', '__wakeup'] as $method) {
    $lines[] = ' ' . $method;
}

$lines[] = 'Predefined variables';
foreach (['$GLOBALS', '$_COOKIE', '$_ENV', '$_FILES', '$_GET', '$_POST', '$_REQUEST', '$_SERVER',
          '$_SESSION', '$argc', '$argv', '$http_response_header', '$this'] as $variable) {
    $lines[] = ' ' . $variable;
}

$lines[] = 'Keywords';
$keywords = 'abstract and array as break callable case catch class clone const continue declare '
    . 'default die do echo else elseif empty enddeclare endfor endforeach endif endswitch '
    . 'endwhile enum eval exit extends false final finally fn for foreach function global goto '
    . 'if implements include include_once instanceof insteadof interface isset list match '
    . 'namespace new null or parent print private protected public readonly require '
    . 'require_once return self static switch throw trait true try unset use var while xor '
    . 'yield yield_from';
foreach (byName(explode(' ', $keywords)) as $word) {
    $lines[] = ' ' . str_replace('yield_from', 'yield from', $word);
}

file_put_contents($folder . '/PHP 8.kvw', implode("\n", $lines) . "\n");
echo 'PHP 8: ' . count($lines) . " lines\n";
