; Far calls of the running level: the object map's marks in cartridge RAM and
; the block positions of bank 27, the background streaming of bank 0B and the
; player-object contact pass of bank 01.

; A far call with cartridge-RAM bank 1 selected around it. The target may select
; other cartridge-RAM banks; the caller's is selected again and returned in A,
; with the caller's flags.
far_call_sram_bank_1 macro bank, target
  ldh a, (h_sram_bank)
  push af
  ld a, $01
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  map_rom_bank bank
  call target
  restore_rom_bank
  pop af
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  ret
  endm

; Marks the object-map entry of the record whose last byte HL addresses again
; and frees the record's slot.
  org $130D
mark_object_map_entry:
  far_call_sram_bank_1 $27, $5EF4

; Queues the background cells of the column at the streaming position.
  org $1331
queue_stream_column:
  far_call $0B, $406F

; Spawns the level-placed objects of that column.
  org $1345
spawn_column_objects:
  far_call $0B, $43CD

; HL = the tile-map address of the streaming camera position.
  org $1359
stream_map_address:
  far_call $0B, $437C

; Serves the pending background streaming requests.
  org $136D
serve_background_stream:
  far_call_sram_bank_1 $0B, $4000

; The position of the level-map block at HL: its bottom edge and centre.
  org $1391
block_position_of_map_address:
  far_call $27, $5DE6

; The player-object contact pass of one frame.
  org $13A5
run_contact_pass:
  far_call $01, $408E
