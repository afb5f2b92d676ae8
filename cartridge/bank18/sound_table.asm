; The sound table: six bytes an id (header, bank, priority, placement, track
; count). SYNTHETIC: the effects share a few headers in this bank (the jump's,
; a blip for every other effect, the examples of the sequence player's tests
; at ids 0xA0-0xA3 and 0xA5-0xA7, which the closing arenas of bank 33 request
; too, and at 0xCD the note-off whose operand is no note, which nothing
; requests: the translated program's guard ends it where the cartridge's
; code would loop); the songs 0x100-0x133 each have their header in banks
; 19-1B, 0x134 and 0x136 share one that ends at once, and 0x135 (game state
; 6's) has its own tune in bank 1B.

sound_entry macro header, bank, priority, placement, tracks
  dw header
  db bank, priority, placement, tracks
  endm

SFX_PRIORITY equ $DC
SONG_PRIORITY equ $64

; The jump's effect, whose entry 48 other ids repeat.
first_effect macro
  sound_entry first_effect_header, $18, SFX_PRIORITY, 0, 1
  endm
first_effects4 macro
  first_effect
  first_effect
  first_effect
  first_effect
  endm
first_effects16 macro
  first_effects4
  first_effects4
  first_effects4
  first_effects4
  endm

effect macro
  sound_entry effect_header, $18, SFX_PRIORITY, 0, 1
  endm
effects4 macro
  effect
  effect
  effect
  effect
  endm
effects16 macro
  effects4
  effects4
  effects4
  effects4
  endm

; The song at INDEX of its bank's headers.
song macro bank, index
  sound_entry SONG_HEADERS + SONG_HEADER_SIZE * (index), bank, SONG_PRIORITY, 0, 4
  endm
songs4 macro bank, first
  song bank, (first)
  song bank, (first) + 1
  song bank, (first) + 2
  song bank, (first) + 3
  endm
songs16 macro bank, first
  songs4 bank, (first)
  songs4 bank, (first) + 4
  songs4 bank, (first) + 8
  songs4 bank, (first) + 12
  endm
silent_song macro
  sound_entry $4000, $1B, SONG_PRIORITY, 0, 4
  endm

; An example of the sequence player's tests.
test_sequence macro header, priority
  sound_entry header, $18, priority, 0, 1
  endm

  org SOUND_TABLE
sound_table:
  dw 0, 0, 0                  ; id 0: no sound
  first_effect                ; 0x001
  effects16                   ; 0x002-0x039
  effects16
  effects16
  effects4
  effects4
  first_effects4              ; 0x03A-0x03F
  first_effect
  first_effect
  effects4                    ; 0x040-0x049
  effects4
  effect
  effect
  sound_entry two_track_effect_header, $18, SFX_PRIORITY, 3, 2   ; 0x04A
  effects16                   ; 0x04B-0x07C
  effects16
  effects16
  effect
  effect
  first_effect                ; 0x07D-0x07F
  first_effect
  first_effect
  effects16                   ; 0x080-0x09F
  effects16
  test_sequence track_step_example_header, SFX_PRIORITY      ; 0x0A0
  test_sequence command_example_header, SFX_PRIORITY         ; 0x0A1
  test_sequence flow_example_header, SFX_PRIORITY            ; 0x0A2
  test_sequence held_effect_note_header, $C8                 ; 0x0A3
  effect                      ; 0x0A4
  test_sequence note_off_example_header, SFX_PRIORITY        ; 0x0A5
  test_sequence past_the_lengths_header, SFX_PRIORITY        ; 0x0A6
  sound_entry one_counted_header, $18, SFX_PRIORITY, 0, 2    ; 0x0A7
  effects4                    ; 0x0A8-0x0B5
  effects4
  effects4
  effect
  effect
  first_effects4              ; 0x0B6-0x0BF
  first_effects4
  first_effect
  first_effect
  effects4                    ; 0x0C0-0x0CD
  effects4
  effect
  effect
  effect
  effect                      ; 0x0CB
  effect
  test_sequence unread_note_off_header, SFX_PRIORITY         ; 0x0CD
  first_effect                ; 0x0CE-0x0CF
  first_effect
  effects4                    ; 0x0D0-0x0DD
  effects4
  effects4
  effect
  effect
  first_effect                ; 0x0DE-0x0DF
  first_effect
  effects4                    ; 0x0E0-0x0E6
  effect
  effect
  effect
  first_effects16             ; 0x0E7-0x0FF
  first_effects4
  first_effects4
  first_effect
  songs16 $19, 0              ; 0x100-0x115
  songs4 $19, 16
  song $19, 20
  song $19, 21
  songs16 $1A, 0              ; 0x116-0x131
  songs4 $1A, 16
  songs4 $1A, 20
  songs4 $1A, 24
  song $1B, 0                 ; 0x132-0x133
  song $1B, 1
  silent_song                 ; 0x134
  song $1B, 2                 ; 0x135
  silent_song                 ; 0x136

; The effects' headers (track count, a byte the driver skips, the tracks).
; The jump: two short rising notes on channel 2.
first_effect_header:
  db 1, 0
  dw jump_sequence
; Every other effect: one short blip on channel 2.
effect_header:
  db 1, 0
  dw blip_sequence
; Two tracks from slot 3: only the first finds a slot.
two_track_effect_header:
  db 2, 0
  dw blip_sequence, jump_sequence
jump_sequence:
  db $CD, $01, $0A, $D3, $48, $1F, $84, $D3, $4F, $84, $B1
blip_sequence:
  db $CD, $01, $08, $D5, $54, $18, $86, $B1

; The tests' examples. A track's tempo, instrument and volume, two notes by
; running status twelve ticks apart, its end on the 25th tick.
track_step_example_header:
  db 1, 0
  dw .sequence
.sequence:
  db $BC, $50, $BE, $03, $BF, $60, $DB, $3C, $10, $8C, $3E, $8C, $B1
; Every parameter command in one tick, then a long wait.
command_example_header:
  db 1, 0
  dw .sequence
.sequence:
  db $BC, $60, $BD, $05, $BF, $7F, $C0, $00, $C1, $7F, $C2, $0C, $C3, $80
  db $C4, $03, $C5, $10, $C6, $01, $C9, $50, $CA, $33, $BE, $28
  db $CD, $01, $09, $CD, $02, $5A, $CD, $03, $07, $CD, $04, $0C, $CD, $05, $03
  db $CD, $06, $40, $CD, $07, $0A, $CD, $0A, $20, $CD, $0B, $15, $B0, $CD, $0C
; A call and its return, a return passed over, a one-tick passage played
; three times, then the end on the fourth tick.
flow_example_header:
  db 1, 0
  dw .sequence
.sequence:
  db $B3
  dw .call
  db $B4
.passage:
  db $81, $B5, $03
  dw .passage
  db $B1
.call:
  db $BD, $02, $B4
; A held note of priority 0xC8 on channel 1 that lasts.
held_effect_note_header:
  db 1, 0
  dw .sequence
.sequence:
  db $CE, $3C, $10
.hold:
  db $B0, $B2
  dw .hold
; A note-off whose operand is no note number.
unread_note_off_header:
  db 1, 0
  dw .sequence
.sequence:
  db $CE, $3C, $10, $CF, $10, $B1
; A held note and its note-off a tick later.
note_off_example_header:
  db 1, 0
  dw .sequence
.sequence:
  db $CE, $3C, $10, $81, $CF, $3C, $B0, $B1
; A byte below 0x80 before any running status.
past_the_lengths_header:
  db 1, 0
  dw .sequence
.sequence:
  db $05, $B1
; A header that counts one track where the table counts two.
one_counted_header:
  db 1, 0
  dw blip_sequence, jump_sequence
