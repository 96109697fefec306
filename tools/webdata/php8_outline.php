<?php
// Writes the outline "PHP 8": the functions of every extension this PHP CLI has loaded, grouped by
// extension, then the classes, constants, predefined variables and keywords. Run it with Debian's
// php-cli and the php8.2-* extension packages installed:
//   php php8_outline.php OUTPUT_FOLDER

$folder = $argv[1];
$byName = fn(array $list) => (function () use ($list) {
    $list = array_values(array_unique($list));
    natcasesort($list);
    return array_values($list);
})();

$lines = ['Functions'];
$extensions = get_loaded_extensions();
natcasesort($extensions);
$classes = [];
foreach ($extensions as $name) {
    $functions = get_extension_funcs($name) ?: [];
    $extension = new ReflectionExtension($name);
    foreach ($extension->getClassNames() as $class) {
        if (strpos($class, '\\') === false || str_starts_with($class, 'Random\\')) {
            $classes[] = $class;
        }
    }
    if (!$functions) {
        continue;
    }
    $lines[] = ' ' . $name;
    foreach ($byName($functions) as $function) {
        $lines[] = '  ' . $function;
    }
}

$lines[] = 'Classes';
foreach ($byName($classes) as $class) {
    $lines[] = ' ' . $class;
}

$lines[] = 'Constants';
$constants = get_defined_constants(true);
$wanted = [];
foreach (['Core', 'date', 'json', 'pcre', 'standard', 'mbstring', 'PDO'] as $group) {
    $wanted = array_merge($wanted, array_keys($constants[$group] ?? []));
}
foreach ($byName($wanted) as $constant) {
    $lines[] = ' ' . $constant;
}

$lines[] = 'Magic constants';
foreach (['__CLASS__', '__DIR__', '__FILE__', '__FUNCTION__', '__LINE__', '__METHOD__',
          '__NAMESPACE__', '__TRAIT__', '::class'] as $magic) {
    $lines[] = ' ' . $magic;
}

$lines[] = 'Predefined variables';
foreach (['$GLOBALS', '$_COOKIE', '$_ENV', '$_FILES', '$_GET', '$_POST', '$_REQUEST', '$_SERVER',
          '$_SESSION', '$argc', '$argv', '$http_response_header', '$this'] as $variable) {
    $lines[] = ' ' . $variable;
}

$lines[] = 'Keywords';
$keywords = 'abstract and array as break callable case catch class clone const continue declare '
    . 'default do echo else elseif empty enddeclare endfor endforeach endif endswitch endwhile '
    . 'enum extends final finally fn for foreach function global goto if implements include '
    . 'include_once instanceof insteadof interface isset list match namespace new or print '
    . 'private protected public readonly require require_once return static switch throw trait '
    . 'try unset use var while xor yield yield from';
foreach ($byName(explode(' ', str_replace('yield from', 'yield_from', $keywords))) as $word) {
    $lines[] = ' ' . str_replace('yield_from', 'yield from', $word);
}

file_put_contents($folder . '/PHP 8.kvw', implode("\n", $lines) . "\n");
echo 'PHP 8: ' . count($lines) . " lines\n";
