; The checksum of a progress record: DE = the sum of the 51 bytes from HL on,
; modulo 65536. Returns HL past them, B = 0.

  org $5233
sum_progress_record:
  ld de, $0000
  ld b, PROGRESS_RECORD_SIZE
.add_byte:
  add_byte_at_hl_to_de
  dec b
  jr nz, .add_byte
  ret
