; PLACEHOLDERS of their own translation: the animations and sounds that the
; holding, throwing, hurt, held and conveyor states run. The frame animations
; return at once (no test relies on their frames); the charged throw's sound
; and the air throw's steps, which those states rely on, do what they do.

  org $6FEA
sound_charged_throw:
  ld hl, w_step_sound_timer
  inc (hl)
  ld a, (hl)
  cp $1E
  ret nz
  ld (hl), 0
  request_sound_effect SFX_CHARGED
  ret

  org $70C8
animate_walking_with_object:
  ret
  org $7216
animate_object_in_air:
  ret
  org $730C
animate_dash:
  ret
  org $7368
animate_crawling:
  ret
  org $74B8
animate_two_frames:
  ret

; The air throw: steps of 4 and 7 frames (3 and 3 when charged, bit 6), each
; advancing the sub-mode's phase and the frame, except at phase 8.
  org $7526
animate_air_throw:
  ld hl, air_throw_steps
  ldh a, (h_player_submode)
  bit 6, a
  jr z, .steps
  ld hl, charged_air_throw_steps
.steps:
  ld a, (w_player_anim_counter)
  ld e, a
  ld d, 0
  add hl, de
  ld b, (hl)
  ld hl, w_player_anim_counter + 1
  inc (hl)
  ld a, (hl)
  cp b
  ret nz
  ld (hl), 0
  dec hl
  inc (hl)
  ldh a, (h_player_submode)
  inc a
  ldh (h_player_submode), a
  and $0F
  cp 8
  ret z
  ld hl, w_player_frame
  inc (hl)
  ret
  org $755E
air_throw_steps:
  db 4, 7
charged_air_throw_steps:
  db 3, 3

  org $7563
animate_lifted:
  ret
