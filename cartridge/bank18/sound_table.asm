; The sound table: six bytes an id (header, bank, priority, placement, track
; count). SYNTHETIC: the effects share a few headers in this bank, the songs
; one header in each of banks 19, 1A and 1B, and every track ends at once.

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

song macro bank
  sound_entry $4000, bank, SONG_PRIORITY, 0, 4
  endm
songs4 macro bank
  song bank
  song bank
  song bank
  song bank
  endm
songs16 macro bank
  songs4 bank
  songs4 bank
  songs4 bank
  songs4 bank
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
  effects16                   ; 0x080-0x0B5
  effects16
  effects16
  effects4
  effect
  effect
  first_effects4              ; 0x0B6-0x0BF
  first_effects4
  first_effect
  first_effect
  effects4                    ; 0x0C0-0x0CD
  effects4
  effects4
  effect
  effect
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
  songs16 $19                 ; 0x100-0x115
  songs4 $19
  song $19
  song $19
  songs16 $1A                 ; 0x116-0x131
  songs4 $1A
  songs4 $1A
  songs4 $1A
  song $1B                    ; 0x132-0x136
  songs4 $1B

; The effects' headers (track count, a byte the driver skips, the tracks).
first_effect_header:
  db 1, 0
  dw track_end
effect_header:
  db 1, 0
  dw track_end
two_track_effect_header:
  db 2, 0
  dw track_end, track_end
track_end:
  db $B1
