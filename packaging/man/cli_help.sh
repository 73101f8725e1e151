# What the man page, its test and nothing else read from dorvalen-cli's own help; sourced.
# Every run in German, with settings and data kept out of the user's.
cli_help() {
  XDG_CONFIG_HOME=/nonexistent DORVALEN_HOME=/nonexistent LANG=C.UTF-8 "$cli" "$@" --locale de --help
}
# The command names of the overview, in its order: the first word of each "|"-separated entry.
cli_commands() {
  cli_help | sed -n '/^Befehle:/,/^$/p' | sed '1d;$d' | sed 's/^ *//; s/ | /\n/g' | awk '{print $1}'
}
