#!/usr/bin/env python3
"""Writes the outlines "PHP 3" and "PHP 4" from the function reference of the PHP manual of that
time, written out below. Usage: php_classic_outline.py OUTPUT_FOLDER

A function marked with "+" came with PHP 4 and is left out of "PHP 3"; a group marked with "+"
is an extension that PHP 3 did not have.
"""
import os
import sys

FUNCTIONS = """
Array functions: array array_count_values+ array_diff+ array_filter+ array_flip+ array_intersect+
 array_key_exists+ array_keys+ array_map+ array_merge+ array_merge_recursive+ array_multisort+
 array_pad+ array_pop+ array_push+ array_rand+ array_reduce+ array_reverse+ array_search+
 array_shift+ array_slice+ array_splice+ array_sum+ array_unique+ array_unshift+ array_values+
 array_walk arsort asort compact+ count current each end extract in_array+ key krsort ksort list
 natcasesort+ natsort+ next pos prev range reset rsort shuffle sizeof sort uasort uksort usort
 array_change_key_case+ array_chunk+ array_fill+ array_diff_assoc+ array_intersect_assoc+
BC Math functions: bcadd bccomp bcdiv bcmod bcmul bcpow bcscale bcsqrt bcsub
Calendar functions: easter_date easter_days frenchtojd gregoriantojd jddayofweek jdmonthname
 jdtofrench jdtogregorian jdtojewish jdtojulian jdtounix+ jewishtojd juliantojd unixtojd+
 cal_days_in_month+ cal_from_jd+ cal_info+ cal_to_jd+
Class and object functions: call_user_method+ call_user_method_array+ class_exists+
 get_class+ get_class_methods+ get_class_vars+ get_declared_classes+ get_object_vars+
 get_parent_class+ is_a+ is_subclass_of+ method_exists+
Date and time functions: checkdate date getdate gettimeofday gmdate gmmktime gmstrftime
 localtime+ microtime mktime strftime strtotime time
Directory functions: chdir chroot+ closedir dir getcwd+ opendir readdir rewinddir
File system functions: basename chgrp chmod chown clearstatcache copy dirname disk_free_space+
 disk_total_space+ diskfreespace fclose feof fflush+ fgetc fgetcsv fgets fgetss file
 file_exists file_get_contents+ fileatime filectime filegroup fileinode filemtime fileowner
 fileperms filesize filetype flock fnmatch+ fopen fpassthru fputs fread fscanf+ fseek fstat+
 ftell ftruncate+ fwrite glob+ is_dir is_executable is_file is_link is_readable
 is_uploaded_file+ is_writable is_writeable is_writeable link linkinfo lstat mkdir
 move_uploaded_file+ parse_ini_file+ pathinfo+ pclose popen readfile readlink realpath+ rename
 rewind rmdir set_file_buffer+ stat symlink tempnam tmpfile touch umask unlink
FTP functions+: ftp_cdup ftp_chdir ftp_close ftp_connect ftp_delete ftp_exec ftp_fget ftp_fput
 ftp_get ftp_get_option ftp_login ftp_mdtm ftp_mkdir ftp_nlist ftp_pasv ftp_put ftp_pwd
 ftp_quit ftp_rawlist ftp_rename ftp_rmdir ftp_set_option ftp_site ftp_size ftp_systype
Function handling functions: call_user_func+ call_user_func_array+ create_function+
 func_get_arg+ func_get_args+ func_num_args+ function_exists+ get_defined_functions+
 register_shutdown_function register_tick_function+ unregister_tick_function+
HTTP functions: header headers_sent+ setcookie
Image functions: getimagesize imagearc imagechar imagecharup imagecolorallocate imagecolorat
 imagecolorclosest imagecolordeallocate+ imagecolorexact imagecolorresolve imagecolorset
 imagecolorsforindex imagecolorstotal imagecolortransparent imagecopy+ imagecopyresampled+
 imagecopyresized imagecreate imagecreatefromgif imagecreatefromjpeg+ imagecreatefrompng+
 imagecreatetruecolor+ imagedashedline imagedestroy imagefill imagefilledarc+
 imagefilledellipse+ imagefilledpolygon imagefilledrectangle imagefilltoborder imagefontheight
 imagefontwidth imagegif imageinterlace imagejpeg+ imageline imageloadfont imagepng+
 imagepolygon imagerectangle imagesetpixel imagestring imagestringup imagesx imagesy
 imagettfbbox imagettftext imagetypes+
Mail functions: mail ezmlm_hash+
Mathematical functions: abs acos acosh+ asin asinh+ atan atan2 atanh+ base_convert bindec
 ceil cos cosh+ decbin dechex decoct deg2rad+ exp expm1+ floor fmod+ getrandmax hexdec
 hypot+ is_finite+ is_infinite+ is_nan+ lcg_value log log10 log1p+ max min mt_getrandmax
 mt_rand mt_srand number_format octdec pi pow rad2deg+ rand round sin sinh+ sqrt srand tan
 tanh+
Miscellaneous functions: connection_aborted+ connection_status+ constant+ define defined die eval
 exit get_browser+ highlight_file+ highlight_string+ ignore_user_abort+ leak pack
 show_source sleep uniqid unpack usleep
MySQL functions: mysql_affected_rows mysql_change_user+ mysql_close mysql_connect
 mysql_create_db mysql_data_seek mysql_db_name+ mysql_db_query mysql_drop_db mysql_errno
 mysql_error mysql_escape_string+ mysql_fetch_array mysql_fetch_assoc+ mysql_fetch_field
 mysql_fetch_lengths mysql_fetch_object mysql_fetch_row mysql_field_flags mysql_field_len
 mysql_field_name mysql_field_seek mysql_field_table mysql_field_type mysql_free_result
 mysql_get_client_info+ mysql_get_host_info+ mysql_get_proto_info+ mysql_get_server_info+
 mysql_insert_id mysql_list_dbs mysql_list_fields mysql_list_tables mysql_num_fields
 mysql_num_rows mysql_pconnect mysql_query mysql_result mysql_select_db mysql_tablename
 mysql_unbuffered_query+
Network functions: checkdnsrr closelog debugger_off debugger_on fsockopen gethostbyaddr
 gethostbyname gethostbynamel getmxrr getprotobyname+ getprotobynumber+ getservbyname+
 getservbyport+ ip2long+ long2ip+ openlog pfsockopen syslog
Output control functions+: flush ob_end_clean ob_end_flush ob_get_clean ob_get_contents
 ob_get_length ob_get_level ob_gzhandler ob_implicit_flush ob_start
PCRE functions: preg_grep preg_match preg_match_all preg_quote preg_replace
 preg_replace_callback+ preg_split
PHP options and information: assert+ assert_options+ dl extension_loaded function_exists+
 get_cfg_var get_current_user get_defined_constants+ get_extension_funcs+ get_include_path+
 get_included_files+ get_loaded_extensions+ get_magic_quotes_gpc get_magic_quotes_runtime
 get_required_files+ getenv getlastmod getmygid+ getmyinode getmypid getmyuid getrusage
 ini_alter+ ini_get+ ini_get_all+ ini_restore+ ini_set+ php_ini_scanned_files+ php_logo_guid+
 php_sapi_name+ php_uname+ phpcredits+ phpinfo phpversion putenv set_magic_quotes_runtime
 set_time_limit version_compare+ zend_logo_guid+ zend_version+
PostgreSQL functions: pg_close pg_cmdtuples pg_connect pg_dbname pg_errormessage pg_exec
 pg_fetch_array pg_fetch_object pg_fetch_row pg_fieldisnull pg_fieldname pg_fieldnum
 pg_fieldprtlen pg_fieldsize pg_fieldtype pg_freeresult pg_getlastoid pg_host pg_loclose
 pg_locreate pg_loopen pg_loread pg_loreadall pg_lounlink pg_lowrite pg_numfields pg_numrows
 pg_options pg_pconnect pg_port pg_result pg_tty
Program execution functions: escapeshellarg+ escapeshellcmd exec passthru proc_close+
 proc_open+ shell_exec+ system
Regular expression functions (POSIX): ereg ereg_replace eregi eregi_replace split spliti+
 sql_regcase
Session functions+: session_cache_expire session_cache_limiter session_decode session_destroy
 session_encode session_get_cookie_params session_id session_is_registered session_module_name
 session_name session_register session_save_path session_set_cookie_params
 session_set_save_handler session_start session_unregister session_unset session_write_close
String functions: addcslashes+ addslashes bin2hex chop chr chunk_split convert_cyr_string
 count_chars+ crc32+ crypt echo explode get_html_translation_table+ get_meta_tags hebrev
 hebrevc+ html_entity_decode+ htmlentities htmlspecialchars implode join levenshtein
 localeconv+ ltrim md5 metaphone+ nl2br number_format ord parse_str print printf
 quoted_printable_decode quotemeta rtrim+ setlocale sha1+ similar_text soundex sprintf
 sscanf+ str_pad+ str_repeat+ str_replace str_rot13+ str_word_count+ strcasecmp strchr strcmp
 strcoll+ strcspn strip_tags stripcslashes+ stripslashes stristr strlen strnatcasecmp+
 strnatcmp+ strncasecmp+ strncmp+ strpos strrchr strrev strrpos strspn strstr strtok
 strtolower strtoupper strtr substr substr_count+ substr_replace+ trim ucfirst ucwords
 vprintf+ vsprintf+ wordwrap+
URL functions: base64_decode base64_encode parse_url rawurldecode rawurlencode urldecode
 urlencode
Variable functions: doubleval empty floatval+ get_defined_vars+ get_resource_type+ gettype
 import_request_variables+ intval is_array is_bool+ is_callable+ is_double is_float is_int
 is_integer is_long is_null+ is_numeric+ is_object is_real is_resource+ is_scalar+ is_string
 isset print_r+ serialize settype strval unserialize unset var_dump+ var_export+
XML parser functions: utf8_decode utf8_encode xml_error_string xml_get_current_byte_index
 xml_get_current_column_number xml_get_current_line_number xml_get_error_code xml_parse
 xml_parse_into_struct+ xml_parser_create xml_parser_create_ns+ xml_parser_free
 xml_parser_get_option xml_parser_set_option xml_set_character_data_handler
 xml_set_default_handler xml_set_element_handler xml_set_end_namespace_decl_handler+
 xml_set_external_entity_ref_handler xml_set_notation_decl_handler xml_set_object+
 xml_set_processing_instruction_handler xml_set_start_namespace_decl_handler+
 xml_set_unparsed_entity_decl_handler
Zlib functions+: gzclose gzcompress gzdeflate gzencode gzeof gzfile gzgetc gzgets gzgetss
 gzinflate gzopen gzpassthru gzputs gzread gzrewind gzseek gztell gzuncompress gzwrite
 readgzfile
"""

CONSTANTS = """__FILE__ __LINE__ __CLASS__+ __FUNCTION__+ PHP_VERSION PHP_OS TRUE FALSE NULL+
 E_ERROR E_WARNING E_PARSE E_NOTICE E_CORE_ERROR+ E_CORE_WARNING+ E_COMPILE_ERROR+
 E_COMPILE_WARNING+ E_USER_ERROR+ E_USER_WARNING+ E_USER_NOTICE+ E_ALL M_PI SORT_REGULAR+
 SORT_NUMERIC+ SORT_STRING+ COUNT_RECURSIVE+ EXTR_OVERWRITE+ EXTR_SKIP+ EXTR_PREFIX_SAME+
 EXTR_PREFIX_ALL+ LOCK_SH LOCK_EX LOCK_UN LOCK_NB SEEK_SET SEEK_CUR SEEK_END PREG_PATTERN_ORDER
 PREG_SET_ORDER PREG_SPLIT_NO_EMPTY+ MYSQL_ASSOC+ MYSQL_NUM+ MYSQL_BOTH+ DIRECTORY_SEPARATOR+
 PHP_EOL+"""

VARIABLES = """$GLOBALS $HTTP_COOKIE_VARS $HTTP_ENV_VARS $HTTP_GET_VARS $HTTP_POST_VARS
 $HTTP_POST_FILES+ $HTTP_SERVER_VARS+ $HTTP_SESSION_VARS+ $_COOKIE+ $_ENV+ $_FILES+ $_GET+
 $_POST+ $_REQUEST+ $_SERVER+ $_SESSION+ $PHP_SELF $argv $argc $php_errormsg"""

KEYWORDS = """and array as+ break case class const+ continue declare+ default do echo else elseif
 empty endfor endforeach+ endif endswitch endwhile extends for foreach+ function global if
 include include_once+ isset list new old_function or print require require_once+ return
 static switch unset var while xor"""


def names(text, php3):
    out = []
    for word in text.split():
        if word.endswith("+"):
            if php3:
                continue
            word = word[:-1]
        if word not in out:
            out.append(word)
    return sorted(out, key=str.lower)


def outline(php3):
    lines = ["Functions"]
    group = None
    groups = []
    for line in FUNCTIONS.strip("\n").split("\n"):
        if not line.startswith(" "):
            title, _, rest = line.partition(":")
            group = [title, rest]
            groups.append(group)
        else:
            group[1] += " " + line
    for title, words in sorted(groups, key=lambda g: g[0].lower()):
        if title.endswith("+"):
            if php3:
                continue
            title = title[:-1]
        functions = names(words, php3)
        if functions:
            lines.append(" " + title)
            lines += ["  " + name for name in functions]
    lines += ["Constants"] + [" " + n for n in names(CONSTANTS, php3)]
    lines += ["Predefined variables"] + [" " + n for n in names(VARIABLES, php3)]
    lines += ["Keywords"] + [" " + n for n in names(KEYWORDS, php3)]
    return lines


def main():
    for version, php3 in (("PHP 3", True), ("PHP 4", False)):
        lines = outline(php3)
        path = os.path.join(sys.argv[1], version + ".kvw")
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(lines) + "\n")
        print(f"{version}: {len(lines)} lines")


if __name__ == "__main__":
    main()
