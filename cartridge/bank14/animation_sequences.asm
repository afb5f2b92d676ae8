; The animation sequences of bank 14: (frame, duration) pairs, played from the
; highest offset down to offset 0, so the pair stored first is shown last.

; The scene player's, by the animations that play them.
  org $545A
  db $0B, 8, $0A, 8, $09, 8   ; 0x1B, looping
  db $0D, 10, $0C, 10   ; 0x1C, looping
  db $10, 6, $0F, 6, $0E, 6   ; 0x1D, looping
  db $12, 12, $11, 12   ; 0x1E, looping
  db $04, 8, $05, 8, $06, 8, $07, 8   ; 0x09, looping: the walk, a step sound as frame 0x07 ends
  db $00, 8, $00, 8, $00, 8, $00, 8, $00, 8, $00, 8, $00, 8   ; not played
  db $14, 16, $13, 16   ; 0x07, looping
  db $01, 6, $02, 6   ; 0x0B and 0x11, played once
  db $02, 6, $03, 6   ; 0x0E and 0x13
  db $1F, 6, $02, 6   ; 0x0F
  db $02, 6, $1F, 6   ; 0x10 and 0x14
  db $00, 6, $02, 6   ; 0x0C
  db $01, 6, $00, 6   ; 0x0D and 0x12
  db $00, 8, $01, 8, $02, 8, $03, 8   ; 0x0A, looping: a step sound as frame 0x03 ends
  db $16, 20, $15, 20   ; 0x08, looping
  db $05, 6, $04, 6, $07, 6, $06, 6   ; 0x19, looping: effect 0x08 as frames 0x06 and 0x04 end
  db $01, 6, $00, 6, $03, 6, $02, 6   ; 0x1A, looping: effect 0x08 as frames 0x02 and 0x00 end
  db $1B, 8, $1A, 8, $19, 8, $18, 8   ; 0x22, looping
  db $19, 8, $18, 8, $1B, 8, $1A, 8   ; 0x23, looping: a sound as frame 0x18 ends
  db $1D, 8, $1C, 8, $1D, 8, $1C, 8   ; 0x29, looping
  db $02, 8, $1E, 8, $1D, 8   ; 0x24, played once
  db $00, 8, $1E, 8, $1D, 8   ; 0x25
  db $1F, 8, $1E, 8, $1D, 8, $1C, 8, $1B, 8   ; 0x28
  db $1A, 12   ; 0x15
  db $02, 8, $1A, 8   ; 0x16
  db $19, 12   ; 0x17
  db $00, 8, $19, 8   ; 0x18
  db $02, 8, $0E, 8, $0D, 8, $0C, 8   ; 0x26
  db $00, 8, $0E, 8, $0D, 8, $0C, 8   ; 0x27
  db $00, 10, $01, 10   ; 0x2A, looping: a sound as frame 0x01 ends
  db $03, 8, $02, 8, $01, 8, $00, 8   ; 0x2B, looping
  db $09, 10, $03, 10   ; 0x2C, played once: a sound as frame 0x03 ends
  db $05, 8, $04, 8, $03, 8   ; 0x2E, played once from index 4
  db $05, 8, $04, 8   ; 0x2F, looping: a sound as frame 0x04 ends
  db $07, 8, $06, 8   ; 0x1F, looping
  db $08, 4, $0A, 4, $0B, 4, $0C, 4, $0D, 4, $0A, 4, $0B, 4, $0C, 4, $0D, 4, $0A, 4, $0B, 4, $0C, 4, $0D, 4, $0A, 4, $0B, 4, $03, 8   ; 0x32, played once from index 0x20: a sound as frame 0x03 ends
  db $08, 16, $09, 8   ; 0x33, played once: a sound on its first step (frame 0x80)

; The scene actors' (5548-565F), by the address and length the actors'
; machines name them, each with the frames that its sound cues name; the
; pairs are stored last-played first. Frames 0-3 in turn from 5660 on, eight
; step calls each, so that the counter screens' sequences cycle through four
; frames.
actor_sequences:
  db $03, 8, $02, 8, $01, 8, $00, 8   ; 5548: the walkers' state 2: steps sound as frame 1 or 2 ends
  db $03, 8, $02, 8, $01, 8, $00, 8   ; 5550: state 3
  db $03, 8, $02, 8, $01, 8, $00, 8   ; 5558: state 4
  db $07, 8, $06, 8, $05, 8, $04, 8   ; 5560: state 6: steps sound as frame 4 or 5 ends
  db $07, 8, $06, 8, $05, 8, $04, 8   ; 5568: state 7
  db $03, 8, $02, 8, $01, 8, $00, 8   ; 5570: state 14
  db $07, 8, $06, 8, $05, 8, $04, 8   ; 5578: state 15
  db $03, 8, $02, 8, $01, 8, $00, 8   ; 5580: bank 16's walkers' state 2
  db $03, 8, $02, 8   ; 5588: sub-mode 1's actor 1 of bank 2F: a sound as frame 3 ends
  db $01, 8, $00, 8   ; 558C
  db $02, 8, $01, 8, $00, 8   ; 5590: actor 2 of bank 2F, played once
  db $0B, 8, $0A, 8, $09, 8, $08, 8   ; 5596: actor 3 of bank 2F: a sound as frame 8 ends
  db $07, 8, $06, 8, $05, 8, $04, 8   ; 559E: a sound as frame 4 ends
  db $0F, 8, $0E, 8   ; 55A6: actor 3 walking beside actors 4 and 5: a sound as frame 0F ends
  db $01, 8, $00, 8   ; 55AA: not named
  db $02, 8, $01, 8, $00, 8   ; 55AE: actor 7 of bank 2F
  db $04, 8, $03, 8   ; 55B4
  db $02, 8, $01, 8, $00, 8   ; 55B8: actors 1 and 2 of sub-mode 1
  db $05, 8, $04, 8, $03, 8   ; 55BE
  db $05, 8, $04, 8, $03, 8, $02, 8, $01, 8, $00, 8   ; 55C4
  db $0B, 8, $0A, 8, $09, 8, $08, 8, $07, 8, $06, 8   ; 55D0
  db $0B, 8, $0A, 8   ; 55DC: actor 4 walking: a sound as frame 0B ends
  db $0D, 8, $0C, 8   ; 55E0: actor 5 walking
  db $02, 8, $01, 8, $00, 8   ; 55E4
  db $05, 8, $04, 8, $03, 8   ; 55EA
  db $07, 8, $06, 8, $05, 8, $04, 8   ; 55F0: actor 7's figure: steps sound as frame 4 or 6 ends
  db $0B, 8, $0A, 8, $09, 8, $08, 8   ; 55F8: as frame 8 or 0A ends
  db $0D, 8, $0C, 8   ; 5600
  db $0F, 8, $0E, 8   ; 5604
  db $11, 8, $10, 8   ; 5608
  db $13, 8, $12, 8   ; 560C
  db $17, 8, $16, 8, $15, 8, $14, 8   ; 5610
  db $1B, 8, $1A, 8, $19, 8, $18, 8   ; 5618
  db $03, 8, $02, 8, $01, 8, $00, 8   ; 5620
  db $03, 8, $02, 8, $01, 8, $00, 8, $03, 8, $02, 8, $01, 8, $00, 8   ; 5628: actor 4 of sub-mode 6
  db $02, 8, $01, 8, $00, 8   ; 5638: played once: actor 2 of sub-mode 8
  db $03, 8, $02, 8, $01, 8, $00, 8, $03, 8, $02, 8   ; 563E: actors 4-6 of sub-mode 8
  db $01, 8, $00, 8, $03, 8, $02, 8, $01, 8, $00, 8
  db $00, 8   ; 5656: not named
  db $03, 8, $02, 8, $01, 8, $00, 8   ; 5658: actor 3 of sub-mode 8
  db 0, 8, 1, 8, 2, 8, 3, 8
  db 0, 8, 1, 8, 2, 8, 3, 8, 0, 8, 1, 8, 2, 8, 3, 8
  db 0, 8, 1, 8, 2, 8, 3, 8
; 5680: the card game's figure rising to its frame 1C, which it holds for 200
; calls before the sequence ends (five pairs, played from the last).
  db $1C, 200, $1B, 8, $1A, 8, $19, 8, $18, 8
  db 1, 8, 2, 8, 3, 8, 0, 8, 1, 8, 2, 8, 3, 8, 0, 8
  db 1, 8, 2, 8, 3, 8, 0, 8, 1, 8, 2, 8, 3, 8, 0, 8
  db 1, 8, 2, 8, 3, 8, 0, 8, 1, 8, 2, 8, 3, 8, 0, 8
  db 1, 8, 2, 8, 3, 8, 0, 8, 1, 8, 2, 8
; 56C6: the grid game's digit cursor loops frames 16 and 11, the frames on
; which the guess steps take the confirmation sound and end the cursor.
  db $16, 8, $11, 8
  db 1, 8, 2, 8, 3, 8, 0, 8, 1, 8, 2, 8, 3, 8, 0, 8
  db 1, 8, 2, 8, 3, 8, 0, 8, 1, 8, 2, 8, 3, 8, 0, 8
  db 1, 8, 2, 8, 3, 8, 0, 8, 1, 8, 2, 8, 3, 8, 0, 8
  db 1, 8, 2, 8, 3, 8, 0, 8, 1, 8, 2, 8, 3, 8, 0, 8
  db 1, 8, 2, 8, 3, 8, 0, 8, 1, 8, 2, 8, 3, 8, 0, 8
  db 1, 8, 2, 8, 3, 8, 0, 8, 1, 8, 2, 8, 3, 8, 0, 8
  db 1, 8, 2, 8, 3, 8, 0, 8, 1, 8, 2, 8, 3, 8, 0, 8
  db 1, 8, 2, 8, 3, 8, 0, 8, 1, 8, 2, 8, 3, 8, 0, 8
  db 1, 8, 2, 8, 3, 8, 0, 8, 1, 8, 2, 8, 3, 8, 0, 8
  db 1, 8, 2, 8, 3, 8, 0, 8, 1, 8, 2, 8, 3, 8, 0, 8
  db 1, 8, 2, 8, 3, 8, 0, 8, 1, 8, 2, 8, 3, 8, 0, 8
  db 1, 8, 2, 8, 3, 8, 0, 8, 1, 8, 2, 8, 3, 8, 0, 8
  db 1, 8, 2, 8
