; PLACEHOLDER: a Super Quorvel command packet, never sent without one.
  org $3144
xqv_packet:
  ret
