; The spawn records of the bomber's short-lived children (bank 33): its
; blasts in the 23-byte form with their offsets from the spawner (dy, dx
; first), its debris and falling piece in the 21-byte form, spawned at it
; (formats as in child_templates.asm).

; A blast of type 0x31 DY and DX from its spawner, run by HANDLER; contact
; kind 0x14.
blast_record macro dy, dx, handler
  db dy, dx
  db $31, $00, $14, -24 & $FF, -9 & $FF, -7 & $FF, 6
  db $10, $07
  dw $6C00
  db 4
  db $00, $00, $00, $00, $00
  db $00, $00
  dw handler
  endm

  org $49E0
struck_bomb_blast_record:
  blast_record 0, -8 & $FF, bomber_blast
fuse_blast_record:
  blast_record 8, 0, bomber_fuse_blast
final_blast_record:
  blast_record 0, -9 & $FF, bomber_blast

; The debris of type 0x32 flying the way COUNTER_FLAGS face, 3 pixels a
; frame, three frames of it sounding.
debris_record macro counter_flags
  db $32, $00, $10, 0, 0, 0, 0
  db $14, $06
  dw $6C00
  db 4
  db $03, $03, $00, $03, $00
  db counter_flags, $00
  dw bomber_debris
  endm

  org $4CE1
debris_left_record:
  debris_record $00
debris_right_record:
  debris_record $80
falling_piece_record:
  db $33, $00, $10, 0, 0, 0, 0
  db $12, $04
  dw $6C00
  db $12
  db $00, $07, $00, $00, $00
  db $00, $00
  dw bomber_falling_piece
