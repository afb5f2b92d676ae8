; Opening step 2, the border check: a Super Quorvel outside the title's scenes
; gets the level's border when it shows another; and the level table of the
; border sets.

  org $40AE
check_scene_border:
  ld a, 1
  ld (w_fade_active), a
  ldh a, (h_xqv_flag)
  and a
  jr z, .next
  ld a, (w_attract_mode)
  and a
  jr nz, .next
  call level_border_set
  ld b, a
  ld a, (w_xqv_border_loaded)
  cp b
  jr z, .next
  call run_scene_border
.next:
  xor a
  ld (w_scene_timer), a
  ld hl, w_game_substate
  inc (hl)
  ret

; A = the border set of w_level, also in w_xqv_border_request.
level_border_set:
  ld a, (w_level)
  ld e, a
  ld d, 0
  ld hl, level_border_sets
  add hl, de
  ld a, (hl)
  ld (w_xqv_border_request), a
  ret

; One border set (0-7) per level 0-50: levels 5k to 5k + 4 share the set
; (k + 1) mod 8, the sub-mode of their first level's scene among the eight.
level_border_sets:
  db 1, 1, 1, 1, 1
  db 2, 2, 2, 2, 2
  db 3, 3, 3, 3, 3
  db 4, 4, 4, 4, 4
  db 5, 5, 5, 5, 5
  db 6, 6, 6, 6, 6
  db 7, 7, 7, 7, 7
  db 0, 0, 0, 0, 0
  db 1, 1, 1, 1, 1
  db 2, 2, 2, 2, 2
  db 3
