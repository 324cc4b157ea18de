# Loopback ports for the private servers; sourced by mariadb-private.sh and
# galera-private.sh.

# The first port the kernel hands out to outgoing connections. Servers take
# their ports below it, so that no client connection (a cluster node's own
# connections to the others among them) takes a chosen port between the
# check and the server's bind. 50000 when the range is unusually low.
ephemeral_low() {
  local low=32768
  { read -r low _ </proc/sys/net/ipv4/ip_local_port_range; } 2>/dev/null || low=32768
  if [ "${low:-0}" -lt 21000 ]; then low=50000; fi
  echo "$low"
}

port_in_use() {
  (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}
