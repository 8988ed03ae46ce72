# Sourced by scripts that need the development server.

# start_dev_server [ARGUMENT...]: starts it, stops it when the script exits, and sets api_url.
start_dev_server() {
  local line
  exec {dev_server_output}< <(exec build/release/quillory-devserver "$@")
  dev_server=$!
  trap 'kill "$dev_server" 2>/dev/null || true' EXIT
  if ! read -r -u "$dev_server_output" line || [[ $line != "Listening on "* ]]; then
    echo "The development server did not start." >&2
    exit 1
  fi
  api_url=${line#Listening on }
  echo "$line"
  cat <&"$dev_server_output" &
}
