#!/usr/bin/env bash
# Checks that the program reads, writes and removes files only through engine/FileUtils, its one way
# that never follows a link, never blocks on a special file and bounds what it reads: no C or C++
# file of engine/, host/, src/ or gamehost/ but engine/FileUtils.cpp may call what reads, writes,
# makes, renames or removes a file or a folder by its path, nor open a database or have a library
# open a file by its name (those the check allows, each with why, aside). A
# listing of a folder and a look at a file's kind or size read no file and are not this check's
# business. A call found is printed as FILE:LINE:TEXT (the line it starts on); exits 1 on any, 0
# when clean. Files named as arguments are checked instead.
set -euo pipefail
cd "$(dirname "$0")/.."
OWN=engine/FileUtils.cpp

# The files named, else every C and C++ file of those folders.
if [ "$#" -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(git ls-files --cached --others --exclude-standard -- engine host src gamehost |
        grep -E '\.(c|cc|cpp|cxx|h|hh|hpp|hxx|inl|def)$' | grep -vxF "$OWN" || true)
fi

# Each file is read whole with its comments blanked, so a call wrapped over lines is seen as one and
# a "//" inside a string is no comment; text inside a string or a character literal is never a call.
# What is a read, a write or a removal by a path:
# - fopen/freopen, whatever its mode;
# - the C++ file streams and their buffer (ifstream, ofstream, fstream, wifstream, basic_ifstream,
#   filebuf ...);
# - std::filesystem's writers, removers and read_symlink, as std::filesystem::, fs::, a namespace
#   alias of it, filesystem:: or bare after a using of it;
# - the POSIX calls that make, rename, remove or read a link; C's remove with one argument
#   (std::remove with three is the algorithm; a bare remove(x) in a file that has a remove of its
#   own is that one);
# - an open given flags, whatever they are;
# - cairo's PNG writer by name;
# - a library's open of a file by its path: minizip's (unzOpen, unzOpen64, zipOpen, zipOpen64, and
#   unzOpen2, unzOpen2_64, zipOpen2, zipOpen2_64, zipOpen3 given none of the program's file
#   functions; the default functions fill_fopen_filefunc, fill_fopen64_filefunc), zlib's gzopen,
#   fontconfig's loads of fonts, folders and configurations, FreeType's face and attachment loads,
#   cairo's PNG reader, libpng's file reader and writer, tinyxml2's LoadFile and SaveFile, SDL's
#   file loads and saves;
# - SQLite: an open of anything but ":memory:", a backup (its source is a connection, and no
#   connection the program may make is a file's), and SQL text that attaches a database or
#   vacuums into one, which name a file.
status=0
hits=$(perl -e '
use strict;
use warnings;

my $fsCalls = "remove|remove_all|rename|copy|copy_file|copy_symlink|create_directory|create_directories|"
    . "create_symlink|create_directory_symlink|create_hard_link|resize_file|permissions|last_write_time|"
    . "read_symlink";
my $posixCalls = "unlink|unlinkat|rmdir|rename|renameat2?|mkdir|mkdirat|mkfifo|mknod|creat|symlink|symlinkat|"
    . "link|linkat|truncate|mkstemp|mkstemps|mkdtemp|tmpfile|readlink|readlinkat";
my %callWord = map { $_ => 1 } qw(return else do case throw co_return co_yield);
my $libraryCalls = "unzOpen|unzOpen64|zipOpen|zipOpen64|fill_fopen_filefunc|fill_fopen64_filefunc|gzopen|gzopen64|"
    . "gzopen_w|FcConfigAppFontAddFile|FcConfigAppFontAddDir|FcConfigParseAndLoad|FcFreeTypeQuery|"
    . "FcFreeTypeQueryAll|FcFileScan|FcDirScan|FcDirCacheLoad|FcDirCacheLoadFile|FcDirCacheRead|FT_New_Face|"
    . "FT_Attach_File|cairo_image_surface_create_from_png|png_image_begin_read_from_file|png_image_write_to_file|"
    . "SDL_RWFromFile|SDL_LoadFile|SDL_LoadBMP|SDL_SaveBMP|SDL_LoadWAV";
# The opens of minizip given file functions, and the argument that holds them: none, or a null
# one, is an open by the path.
my %withFunctions = (unzOpen2 => 1, unzOpen2_64 => 1, zipOpen2 => 3, zipOpen2_64 => 3, zipOpen3 => 3);
# The library calls a file may make, each with why. The fonts: fontconfig reads a font only by its
# path, and FontManager gives it only fonts of the packaged, read-only resource tree (a name found
# through the search paths) or of the system, never a file of a writable folder.
my %allowed = ("engine/text/FontManager.cpp" => {FcConfigAppFontAddFile => 1, FcFreeTypeQuery => 1});

# The text with comments blanked (newlines kept) and a mask marking the literals ("s").
sub blank {
    my ($src) = @_;
    my ($code, $mask) = ("", "");
    while ($src =~ m{\G(?:
            (//[^\n]*)
          | (/\*.*?(?:\*/|\z))
          | ((?:(?<!\w)|(?<=u8)|(?<=[uUL]))R"([^()\\\s]{0,16})\(.*?\)\4")
          | ("(?:[^"\\\n]|\\.)*"|\x27(?:[^\x27\\\n]|\\.)*\x27)
          | ([^/"\x27R]+|.)
        )}gsx) {
        my $piece = $&;
        if (defined $1 || defined $2) {
            (my $blank = $piece) =~ s/[^\n]/ /g;
            $code .= $blank;
            $mask .= " " x length($piece);
        } elsif (defined $3 || defined $5) {
            $code .= $piece;
            $mask .= "s" x length($piece);
        } else {
            $code .= $piece;
            $mask .= " " x length($piece);
        }
    }
    return ($code, $mask);
}

# The top-level arguments of the call whose "(" ends just before $pos.
sub args {
    my ($code, $mask, $pos) = @_;
    my ($depth, @args, $arg) = (0);
    $arg = "";
    for (my $i = $pos; $i < length $code; ++$i) {
        my $c = substr($code, $i, 1);
        if (substr($mask, $i, 1) ne "s") {
            if ($c eq "(" || $c eq "[" || $c eq "{") {
                ++$depth;
            } elsif ($c eq ")" || $c eq "]" || $c eq "}") {
                if ($depth == 0) {
                    push @args, $arg if @args || $arg =~ /\S/;
                    return @args;
                }
                --$depth;
            } elsif ($c eq "," && $depth == 0) {
                push @args, $arg;
                $arg = "";
                next;
            } elsif ($c eq ";" && $depth == 0) {
                last;
            }
        }
        $arg .= $c;
    }
    push @args, $arg if @args || $arg =~ /\S/;
    return @args;
}

# Whether the name at $pos is called rather than declared: what stands before it is no type.
sub isCall {
    my ($code, $pos) = @_;
    my $before = substr($code, 0, $pos);
    $before =~ s/\s+\z//;
    return 1 if $before eq "" || $before =~ /&&\z/;
    return $callWord{$1} ? 1 : 0 if $before =~ /(\w+)\z/;
    return $before =~ /[>*&]\z/ ? 0 : 1;
}

my $found = 0;
for my $file (@ARGV) {
    my $src;
    if (!open(my $in, "<", $file)) {
        print "  $file: cannot be read ($!)\n";
        ++$found;
        next;
    } else {
        local $/;
        $src = <$in>;
        close $in;
    }
    my ($code, $mask) = blank($src);
    my @lines = split /\n/, $src, -1;
    my %hit;
    my $line = sub { my ($pos) = @_; $hit{1 + (substr($code, 0, $pos) =~ tr/\n//)} = 1; };
    my $at = sub { my ($pos) = @_; $line->($pos) unless substr($mask, $pos, 1) eq "s"; };
    # std::filesystem by the names this file gives it.
    my @fsNames = ("std::filesystem", "std::experimental::filesystem", "filesystem", "fs");
    while ($code =~ /\bnamespace\s+(\w+)\s*=\s*(?:::)?(?:std::)?(?:experimental::)?filesystem\s*;/g) { push @fsNames, $1; }
    my $fsPrefix = join "|", map { quotemeta } @fsNames;
    my $usingFs = $code =~ /\busing\s+namespace\s+(?:::)?(?:std::)?(?:experimental::)?filesystem\s*;/;
    my %usedFs;
    while ($code =~ /\busing\s+(?:::)?(?:std::)?(?:experimental::)?filesystem::($fsCalls)\s*;/g) { $usedFs{$1} = 1; }
    # A remove of this file: a member defined here (X::remove), or one declared (a function, a
    # member, a variable).
    my $ownRemove = 0;
    while ($code =~ /\b(\w+)::remove\s*\(/g) { $ownRemove = 1 unless grep { $_ eq $1 } "std", @fsNames; }
    while (!$ownRemove && $code =~ /(?<![\w.>:])remove\s*[(;={\[]/g) { $ownRemove = 1 unless isCall($code, $-[0]); }

    while ($code =~ /(?<![\w.>:])(?:(?:std)?::)?f(?:re)?open(?:64)?\s*\(/g) { $at->($-[0]); }
    while ($code =~ /\b(?:(?:basic_|w)?[io]?fstream|(?:basic_|w)?filebuf)\b/g) { $at->($-[0]); }
    while ($code =~ /(?<![\w:])(?:::)?(?:$fsPrefix)::($fsCalls)\s*\(/g) { $at->($-[0]); }
    while ($code =~ /(?<![\w.>:])($fsCalls)\s*\(/g) {
        my ($name, $pos) = ($1, $-[0]);
        $at->($pos) if ($usingFs || $usedFs{$name}) && isCall($code, $pos);
    }
    while ($code =~ /(?<![\w.>:])(?:(?:std)?::)?(?:$posixCalls)\s*\(/g) { $at->($-[0]); }
    while ($code =~ /(?<![\w.>:])((?:std)?::)?remove\s*\(/g) {
        my ($qualified, $pos, $end) = ($1, $-[0], $+[0]);
        my @a = args($code, $mask, $end);
        next unless @a == 1;
        if ($qualified || $a[0] =~ /\.c_str\(\)\s*\z/ || (!$ownRemove && isCall($code, $pos))) { $at->($pos); }
    }
    while ($code =~ /(?<![\w.>:])(?:::)?(open(?:at|64)?)\s*\(/g) {
        my ($name, $pos) = ($1, $-[0]);
        my @a = args($code, $mask, $+[0]);
        $at->($pos) if defined $a[$name eq "openat" ? 2 : 1] && isCall($code, $pos);
    }
    while ($code =~ /\bopen(?:at|64)?\s*\(/g) {
        my $pos = $-[0];
        my @a = args($code, $mask, $+[0]);
        $at->($pos) if grep { /\bO_[A-Z]+\b/ } @a;
    }
    while ($code =~ /\bcairo_surface_write_to_png\s*\(/g) { $at->($-[0]); }
    (my $relative = $file) =~ s{^(?:\./)+}{};
    my $mayCall = $allowed{$relative} || {};
    while ($code =~ /(?<![\w.>:])(?:::)?($libraryCalls)\s*\(/g) { $at->($-[0]) unless $mayCall->{$1}; }
    while ($code =~ /(?<![\w.>:])(?:::)?(unzOpen2(?:_64)?|zipOpen2(?:_64)?|zipOpen3)\s*\(/g) {
        my ($name, $pos) = ($1, $-[0]);
        my @a = args($code, $mask, $+[0]);
        my $functions = $a[$withFunctions{$name}];
        $at->($pos) if !defined $functions || $functions =~ /^\s*(?:nullptr|NULL|0)\s*\z/;
    }
    while ($code =~ /(?:\.|->)\s*(?:LoadFile|SaveFile)\s*\(/g) { $at->($-[0]); }
    while ($code =~ /\bsqlite3_open(?:16|_v2)?\s*\(/g) {
        my $pos = $-[0];
        my @a = args($code, $mask, $+[0]);
        $at->($pos) unless @a && $a[0] =~ /^\s*(?:u8|u|L)?":memory:"\s*\z/;
    }
    while ($code =~ /\bsqlite3_backup_init\s*\(/g) { $at->($-[0]); }
    while ($code =~ /\b(?:ATTACH\s+(?:DATABASE\b|\\?["\x27?:@\$])|VACUUM\s+(?:\w+\s+)?INTO\b)/gi) {
        $line->($-[0]) if substr($mask, $-[0], 1) eq "s";
    }
    for my $line (sort { $a <=> $b } keys %hit) {
        print "  $file:$line:$lines[$line - 1]\n";
        ++$found;
    }
}
exit($found > 0 ? 1 : 0);
' "${files[@]}") || status=$?
if [ "$status" -ne 0 ]; then
    [ -n "$hits" ] && printf '%s\n' "$hits"
    echo "check-files: $(printf '%s\n' "$hits" | grep -c .) call(s) read, write or remove a file, or open a file or a database by its name, outside $OWN; use FileUtils instead"
    exit 1
fi
echo "check-files: every read, write and removal goes through $OWN"
