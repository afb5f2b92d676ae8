; The Super Quorvel commands the home bank holds, one packet each (byte 0:
; command code << 3 | packet count; unused bytes 0).

; A one-packet command with one parameter byte.
xqv_single_packet macro command, parameter
  db command << 3 | 1, parameter
  ds 14, 0
  endm

; A memory write into the adapter: 11 bytes to `destination`, bank 0.
xqv_memory_write macro destination, p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10
  db $0F << 3 | 1
  dw destination
  db $00, 11
  db p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10
  endm

; The transfer packets of bank 25's border: its lower tiles, then its map.
  org $30EA
xqv_border_25_tiles_packet:
  xqv_single_packet $13, 0
xqv_border_25_map_packet:
  xqv_single_packet $14, 0
xqv_setting_packet_0e:
  xqv_single_packet $0E, 1
xqv_setting_packet_0c:
  xqv_single_packet $0C, 1

  org $31F5
xqv_detect_off_packet:
  xqv_single_packet $11, 0
xqv_detect_on_packet:
  xqv_single_packet $11, 1

  org $3263
xqv_hold_packet_3:
  xqv_single_packet $17, 3
xqv_hold_packet_1:
  xqv_single_packet $17, 1
xqv_hold_packet_0:
  xqv_single_packet $17, 0
; The adapter data sent at start-up, highest block first (synthetic here: zero
; bytes and three $C9).
xqv_memory_write_packets:
  xqv_memory_write $085D, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  xqv_memory_write $0852, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  xqv_memory_write $0847, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  xqv_memory_write $083C, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, $C9
  xqv_memory_write $0831, 0, 0, 0, $C9, 0, 0, 0, 0, 0, 0, 0
  xqv_memory_write $0826, 0, 0, 0, 0, 0, 0, 0, 0, $C9, 0, 0
  xqv_memory_write $081B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  xqv_memory_write $0810, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
xqv_palette_block_packet:
  xqv_single_packet $0B, 0
xqv_setting_packet_19:
  xqv_single_packet $19, 1
xqv_layout_block_packet:
  xqv_single_packet $15, 0
