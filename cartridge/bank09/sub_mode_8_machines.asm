; Sub-mode 8's two machines of its own. The wobble moves the figure's record
; up and down by a table of 16 Y steps, one step every fourth frame, and draws
; it. Actor 1's machine bobs it by the same steps, or takes it up 16 pixels
; along the high hop's rise or back down along the hop's bounce, and draws it.

  org $73B4
run_sm8_wobble:
  ld a, (w_player_hop)
  rst $28
  dw .still, .wobble
.wobble:
  ldh a, (h_frame_tick)
  and 3
  jr nz, .still
  ld a, (SM8_WOBBLE_PHASE)
  and $0F
  ld e, a
  inc a
  and $0F
  ld (SM8_WOBBLE_PHASE), a
  ld d, 0
  ld hl, sm8_wobble_steps
  add hl, de
  ld a, (SM8_FIGURE_Y)
  add (hl)
  ld (SM8_FIGURE_Y), a
.still:
  jp run_scene_player_actor_still

; 4 up and back, then 4 down and back.
sm8_wobble_steps:
  db -1, -1, -1, -1, 1, 1, 1, 1, 1, 1, 1, 1, -1, -1, -1, -1

  org $73EE
run_sm8_actor1:
  ld a, (SM8_ACTOR1_MACHINE)
  rst $28
  dw .draw, .bob, .rise_start, .rise, .fall_start, .fall
; The bob steps lie within one page.
.bob:
  ld a, (h_frame_tick)                 ; long form
  and 3
  jr nz, .draw
  ld hl, SM8_BOB_PHASE
  ld a, (hl)
  inc (hl)
  and $0F
  add a, low(.bob_steps)
  ld e, a
  ld d, high(.bob_steps)
  ld a, (de)
  ld hl, w_scene_actor1
  add (hl)
  ld (hl), a
.draw:
  jp run_scene_actor1_pair

; The same steps as the wobble's.
.bob_steps:
  db -1, -1, -1, -1, 1, 1, 1, 1, 1, 1, 1, 1, -1, -1, -1, -1

.rise:
  ld de, hop_curve_rise_end
  jr .step
.fall:
  ld de, hop_curve_bounce_end
.step:
  ld hl, w_scene_actor1
  ld c, 0
  call motion_step
  jr nz, .draw
  ld (SM8_ACTOR1_MACHINE), a
  jr .draw
.rise_start:
  ld a, $10
  jr .start
.fall_start:
  ld a, $26
.start:
  ld (SM8_BOB_PHASE), a
  ld hl, SM8_ACTOR1_MACHINE
  inc (hl)
  jr .draw
  ds 4, 0                              ; not used
