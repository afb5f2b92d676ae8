; The pop-up child that the struck leader leaves where it stood: frame 0x1A
; for 159 updates, then frame 0x1F with a sound, a hop up and a fall along
; the hop table; never struck, never touched, it leaves with the window.
  org $49E5
group_leader_popup:
  ld a, $81
  ldh (h_obj_prestep), a
  no_target_and_wait_for .hop
  ld a, $1F
  ldh (h_obj_frame), a
  ld a, $D0
  ldh (h_sfx_request + 1), a
.hop:
  ld bc, hop_steps
  jp y_motion_step
