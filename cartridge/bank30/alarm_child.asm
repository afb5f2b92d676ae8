; The alarm object's child (kind 5879): a short effect at the place its parent
; was flung off or defeated, out of the contact pass and never struck: seven
; frames of the parent's table with growing durations, sound effect 0x69 on
; its 4th update, the alarm song ended for good (w_progress_flags 1) on its
; 34th, its slot freed on its 54th.

ALARM_CHILD_SFX equ $69

  org $5879
alarm_child:
  ld hl, h_obj_flags
  set OBJ_NO_TARGET, (hl)
  ld a, $81
  ldh (h_obj_prestep), a
  ldh a, (h_obj_countdown)      ; the updates left
  and a
  jr nz, .alive
  ldh (h_obj_flags), a
  ret
.alive:
  dec a
  ldh (h_obj_countdown), a
  inc a
  cp $32
  jr nz, .not_sounding
  ld a, ALARM_CHILD_SFX
  ldh (h_sfx_request + 1), a
  jr .animate
.not_sounding:
  cp $14
  jr nz, .animate
  ld a, 1
  ld (w_progress_flags), a
.animate:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  inc l
  dec (hl)
  ld c, (hl)
  dec (hl)
  jr nz, @ + 4
  ld (hl), $0E
  ld b, 0
  ld hl, alarm_child_frames
  load_animation_pair
  ret

; The (frame, frames) pairs, the last one first, read at the odd steps 0x0D
; down to 0x01, the frame before the frames.
alarm_child_frames:
  db $0C, 9, $0B, 9, $0A, 9, $09, 8, $08, 7, $07, 6, $06, 5
