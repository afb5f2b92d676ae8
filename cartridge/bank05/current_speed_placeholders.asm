; PLACEHOLDERS of their own translation: the speeds and the drift of a jump in
; a current.

; B = 1 against the current (it flows right), else 2.
  org $57A1
current_speed_left:
  ld c, 1
  jr current_speed
; B = 1 when w_current_dir is C, else 2.
current_speed:
  ld a, (w_current_dir)
  ld b, 1
  cp c
  ret z
  inc b
  ret
; B = 1 against the current (it flows left), else 2.
  org $57AE
current_speed_right:
  ld c, 2
  jr current_speed

; A pixel right when the current flows right, else left, where the side probe
; of that way answers 0.
  org $57B7
drift_in_current_jump:
  ld a, (w_current_dir)
  cp 1
  jr nz, .left
  call probe_right_side
  and a
  ret nz
  ld b, 1
  jp shift_player_right
.left:
  call probe_left_side
  and a
  ret nz
  ld b, 1
  jp shift_player_left
