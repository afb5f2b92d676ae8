; The type-0x47 object that the defeated type-0x44 object releases: out of
; every contact, frames 0x0E/0x0F, 30 calls of waiting, then with a sound
; the hop of the table at 4050 and a pixel a call sideways, for good.
  org $5741
stager_release:
  ld a, $81
  ldh (h_obj_prestep), a
  ld a, 7
  call frame_toggle_step
  no_target_and_wait_for .hop
  ld a, STAGER_RELEASE_SFX
  ldh (h_sfx_request + 1), a
.hop:
  ld bc, hop_steps
  call y_motion_step
  ldh a, (h_obj_counter_flags)
  rlca
  jp c, move_x_plus_1
  jp move_x_minus_1
