    3    1    0    0                                                            Line 1 : ICOM, IUNITS, KYL, KXX
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts for elastic section
  150            0.0000000E+00  1.1089455E+14                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for linear EI
  7.3929700E+08  7.3929700E+07  1.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=1
  1.4785940E+09  7.3929700E+07  2.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=2
  2.2178910E+09  7.3929700E+07  3.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=3
  2.9571880E+09  7.3929700E+07  4.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=4
  3.6964850E+09  7.3929700E+07  5.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=5
  4.4357820E+09  7.3929700E+07  6.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=6
  5.1750790E+09  7.3929700E+07  7.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=7
  5.9143760E+09  7.3929700E+07  8.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=8
  6.6536730E+09  7.3929700E+07  9.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=9
  7.3929700E+09  7.3929700E+07  1.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=10
  8.1322670E+09  7.3929700E+07  1.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=11
  8.8715640E+09  7.3929700E+07  1.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=12
  9.6108610E+09  7.3929700E+07  1.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=13
  1.0350158E+10  7.3929700E+07  1.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=14
  1.1089455E+10  7.3929700E+07  1.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=15
  1.1828752E+10  7.3929700E+07  1.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=16
  1.2568049E+10  7.3929700E+07  1.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=17
  1.3307346E+10  7.3929700E+07  1.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=18
  1.4046643E+10  7.3929700E+07  1.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=19
  1.4785940E+10  7.3929700E+07  2.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=20
  1.5525237E+10  7.3929700E+07  2.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=21
  1.6264534E+10  7.3929700E+07  2.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=22
  1.7003831E+10  7.3929700E+07  2.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=23
  1.7743128E+10  7.3929700E+07  2.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=24
  1.8482425E+10  7.3929700E+07  2.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=25
  1.9221722E+10  7.3929700E+07  2.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=26
  1.9961019E+10  7.3929700E+07  2.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=27
  2.0700316E+10  7.3929700E+07  2.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=28
  2.1439613E+10  7.3929700E+07  2.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=29
  2.2178910E+10  7.3929700E+07  3.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=30
  2.2918207E+10  7.3929700E+07  3.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=31
  2.3657504E+10  7.3929700E+07  3.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=32
  2.4396801E+10  7.3929700E+07  3.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=33
  2.5136098E+10  7.3929700E+07  3.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=34
  2.5875395E+10  7.3929700E+07  3.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=35
  2.6614692E+10  7.3929700E+07  3.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=36
  2.7353989E+10  7.3929700E+07  3.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=37
  2.8093286E+10  7.3929700E+07  3.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=38
  2.8832583E+10  7.3929700E+07  3.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=39
  2.9571880E+10  7.3929700E+07  4.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=40
  3.0311177E+10  7.3929700E+07  4.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=41
  3.1050474E+10  7.3929700E+07  4.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=42
  3.1789771E+10  7.3929700E+07  4.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=43
  3.2529068E+10  7.3929700E+07  4.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=44
  3.3268365E+10  7.3929700E+07  4.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=45
  3.4007662E+10  7.3929700E+07  4.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=46
  3.4746959E+10  7.3929700E+07  4.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=47
  3.5486256E+10  7.3929700E+07  4.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=48
  3.6225553E+10  7.3929700E+07  4.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=49
  3.6964850E+10  7.3929700E+07  5.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=50
  3.7704147E+10  7.3929700E+07  5.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=51
  3.8443444E+10  7.3929700E+07  5.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=52
  3.9182741E+10  7.3929700E+07  5.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=53
  3.9922038E+10  7.3929700E+07  5.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=54
  4.0661335E+10  7.3929700E+07  5.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=55
  4.1400632E+10  7.3929700E+07  5.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=56
  4.2139929E+10  7.3929700E+07  5.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=57
  4.2879226E+10  7.3929700E+07  5.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=58
  4.3618523E+10  7.3929700E+07  5.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=59
  4.4357820E+10  7.3929700E+07  6.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=60
  4.5097117E+10  7.3929700E+07  6.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=61
  4.5836414E+10  7.3929700E+07  6.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=62
  4.6575711E+10  7.3929700E+07  6.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=63
  4.7315008E+10  7.3929700E+07  6.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=64
  4.8054305E+10  7.3929700E+07  6.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=65
  4.8793602E+10  7.3929700E+07  6.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=66
  4.9532899E+10  7.3929700E+07  6.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=67
  5.0272196E+10  7.3929700E+07  6.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=68
  5.1011493E+10  7.3929700E+07  6.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=69
  5.1750790E+10  7.3929700E+07  7.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=70
  5.2490087E+10  7.3929700E+07  7.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=71
  5.3229384E+10  7.3929700E+07  7.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=72
  5.3968681E+10  7.3929700E+07  7.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=73
  5.4707978E+10  7.3929700E+07  7.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=74
  5.5447275E+10  7.3929700E+07  7.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=75
  5.6186572E+10  7.3929700E+07  7.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=76
  5.6925869E+10  7.3929700E+07  7.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=77
  5.7665166E+10  7.3929700E+07  7.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=78
  5.8404463E+10  7.3929700E+07  7.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=79
  5.9143760E+10  7.3929700E+07  8.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=80
  5.9883057E+10  7.3929700E+07  8.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=81
  6.0622354E+10  7.3929700E+07  8.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=82
  6.1361651E+10  7.3929700E+07  8.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=83
  6.2100948E+10  7.3929700E+07  8.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=84
  6.2840245E+10  7.3929700E+07  8.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=85
  6.3579542E+10  7.3929700E+07  8.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=86
  6.4318839E+10  7.3929700E+07  8.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=87
  6.5058136E+10  7.3929700E+07  8.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=88
  6.5797433E+10  7.3929700E+07  8.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=89
  6.6536730E+10  7.3929700E+07  9.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=90
  6.7276027E+10  7.3929700E+07  9.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=91
  6.8015324E+10  7.3929700E+07  9.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=92
  6.8754621E+10  7.3929700E+07  9.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=93
  6.9493918E+10  7.3929700E+07  9.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=94
  7.0233215E+10  7.3929700E+07  9.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=95
  7.0972512E+10  7.3929700E+07  9.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=96
  7.1711809E+10  7.3929700E+07  9.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=97
  7.2451106E+10  7.3929700E+07  9.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=98
  7.3190403E+10  7.3929700E+07  9.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=99
  7.3929700E+10  7.3929700E+07  1.0000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=100
  7.4668997E+10  7.3929700E+07  1.0100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=101
  7.5408294E+10  7.3929700E+07  1.0200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=102
  7.6147591E+10  7.3929700E+07  1.0300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=103
  7.6886888E+10  7.3929700E+07  1.0400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=104
  7.7626185E+10  7.3929700E+07  1.0500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=105
  7.8365482E+10  7.3929700E+07  1.0600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=106
  7.9104779E+10  7.3929700E+07  1.0700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=107
  7.9844076E+10  7.3929700E+07  1.0800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=108
  8.0583373E+10  7.3929700E+07  1.0900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=109
  8.1322670E+10  7.3929700E+07  1.1000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=110
  8.2061967E+10  7.3929700E+07  1.1100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=111
  8.2801264E+10  7.3929700E+07  1.1200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=112
  8.3540561E+10  7.3929700E+07  1.1300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=113
  8.4279858E+10  7.3929700E+07  1.1400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=114
  8.5019155E+10  7.3929700E+07  1.1500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=115
  8.5758452E+10  7.3929700E+07  1.1600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=116
  8.6497749E+10  7.3929700E+07  1.1700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=117
  8.7237046E+10  7.3929700E+07  1.1800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=118
  8.7976343E+10  7.3929700E+07  1.1900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=119
  8.8715640E+10  7.3929700E+07  1.2000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=120
  8.9454937E+10  7.3929700E+07  1.2100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=121
  9.0194234E+10  7.3929700E+07  1.2200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=122
  9.0933531E+10  7.3929700E+07  1.2300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=123
  9.1672828E+10  7.3929700E+07  1.2400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=124
  9.2412125E+10  7.3929700E+07  1.2500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=125
  9.3151422E+10  7.3929700E+07  1.2600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=126
  9.3890719E+10  7.3929700E+07  1.2700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=127
  9.4630016E+10  7.3929700E+07  1.2800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=128
  9.5369313E+10  7.3929700E+07  1.2900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=129
  9.6108610E+10  7.3929700E+07  1.3000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=130
  9.6847907E+10  7.3929700E+07  1.3100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=131
  9.7587204E+10  7.3929700E+07  1.3200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=132
  9.8326501E+10  7.3929700E+07  1.3300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=133
  9.9065798E+10  7.3929700E+07  1.3400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=134
  9.9805095E+10  7.3929700E+07  1.3500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=135
  1.0054439E+11  7.3929700E+07  1.3600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=136
  1.0128369E+11  7.3929700E+07  1.3700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=137
  1.0202299E+11  7.3929700E+07  1.3800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=138
  1.0276228E+11  7.3929700E+07  1.3900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=139
  1.0350158E+11  7.3929700E+07  1.4000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=140
  1.0424088E+11  7.3929700E+07  1.4100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=141
  1.0498017E+11  7.3929700E+07  1.4200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=142
  1.0571947E+11  7.3929700E+07  1.4300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=143
  1.0645877E+11  7.3929700E+07  1.4400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=144
  1.0719806E+11  7.3929700E+07  1.4500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=145
  1.0793736E+11  7.3929700E+07  1.4600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=146
  1.0867666E+11  7.3929700E+07  1.4700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=147
  1.0941596E+11  7.3929700E+07  1.4800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=148
  1.1015525E+11  7.3929700E+07  1.4900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=149
  1.1089455E+11  7.3929700E+07  1.5000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=150
    0                                                                           Line 6 : number of output p-y curves
    2  101    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  2.5476622E-01 -7.9165177E-07  1.0000000E+04 -4.4743051E+01  7.3929700E+10 Line 10(  1): nodal depth, y, M, V, p, EI
  7.2000000E+00  2.4142769E-01  7.0840260E+04  9.6634261E+03 -4.8749687E+01  7.3929700E+10 Line 10(  2): nodal depth, y, M, V, p, EI
  1.4400000E+01  2.2813883E-01  1.3915334E+05  9.2983861E+03 -5.2650331E+01  7.3929700E+10 Line 10(  3): nodal depth, y, M, V, p, EI
  2.1600000E+01  2.1494755E-01  2.0473702E+05  8.9056914E+03 -5.6431536E+01  7.3929700E+10 Line 10(  4): nodal depth, y, M, V, p, EI
  2.8800000E+01  2.0189983E-01  2.6739529E+05  8.4862509E+03 -6.0079691E+01  7.3929700E+10 Line 10(  5): nodal depth, y, M, V, p, EI
  3.6000000E+01  1.8903961E-01  3.2693903E+05  8.0410724E+03 -6.3581014E+01  7.3929700E+10 Line 10(  6): nodal depth, y, M, V, p, EI
  4.3200000E+01  1.7640864E-01  3.8318673E+05  7.5712631E+03 -6.6921561E+01  7.3929700E+10 Line 10(  7): nodal depth, y, M, V, p, EI
  5.0400000E+01  1.6404636E-01  4.3596522E+05  7.0780315E+03 -7.0087220E+01  7.3929700E+10 Line 10(  8): nodal depth, y, M, V, p, EI
  5.7600000E+01  1.5198979E-01  4.8511039E+05  6.5626882E+03 -7.3063708E+01  7.3929700E+10 Line 10(  9): nodal depth, y, M, V, p, EI
  6.4800000E+01  1.4027338E-01  5.3046793E+05  6.0266472E+03 -7.5836569E+01  7.3929700E+10 Line 10( 10): nodal depth, y, M, V, p, EI
  7.2000000E+01  1.2892893E-01  5.7189411E+05  5.4714274E+03 -7.8391159E+01  7.3929700E+10 Line 10( 11): nodal depth, y, M, V, p, EI
  7.9200000E+01  1.1798551E-01  6.0925649E+05  4.8986537E+03 -8.0712637E+01  7.3929700E+10 Line 10( 12): nodal depth, y, M, V, p, EI
  8.6400000E+01  1.0746929E-01  6.4243472E+05  4.3100588E+03 -8.2785932E+01  7.3929700E+10 Line 10( 13): nodal depth, y, M, V, p, EI
  9.3600000E+01  9.7403560E-02  6.7132133E+05  3.7074849E+03 -8.4595718E+01  7.3929700E+10 Line 10( 14): nodal depth, y, M, V, p, EI
  1.0080000E+02  8.7808562E-02  6.9582250E+05  3.0928854E+03 -8.6126355E+01  7.3929700E+10 Line 10( 15): nodal depth, y, M, V, p, EI
  1.0800000E+02  7.8701479E-02  7.1585888E+05  2.4683280E+03 -8.7361823E+01  7.3929700E+10 Line 10( 16): nodal depth, y, M, V, p, EI
  1.1520000E+02  7.0096362E-02  7.3136643E+05  1.8359972E+03 -8.8285618E+01  7.3929700E+10 Line 10( 17): nodal depth, y, M, V, p, EI
  1.2240000E+02  6.2004083E-02  7.4229724E+05  1.1981988E+03 -8.8880606E+01  7.3929700E+10 Line 10( 18): nodal depth, y, M, V, p, EI
  1.2960000E+02  5.4432308E-02  7.4862049E+05  5.5736491E+02 -8.9128811E+01  7.3929700E+10 Line 10( 19): nodal depth, y, M, V, p, EI
  1.3680000E+02  4.7385471E-02  7.5032330E+05 -8.3938816E+01 -8.9011113E+01  7.3929700E+10 Line 10( 20): nodal depth, y, M, V, p, EI
  1.4400000E+02  4.0864765E-02  7.4741177E+05 -7.2300331E+02 -8.8506803E+01  7.3929700E+10 Line 10( 21): nodal depth, y, M, V, p, EI
  1.5120000E+02  3.4868150E-02  7.3991205E+05 -1.3569623E+03 -8.7592912E+01  7.3929700E+10 Line 10( 22): nodal depth, y, M, V, p, EI
  1.5840000E+02  2.9390366E-02  7.2787151E+05 -1.9827723E+03 -8.6243202E+01  7.3929700E+10 Line 10( 23): nodal depth, y, M, V, p, EI
  1.6560000E+02  2.4422970E-02  7.1136013E+05 -2.5971835E+03 -8.4426579E+01  7.3929700E+10 Line 10( 24): nodal depth, y, M, V, p, EI
  1.7280000E+02  1.9954385E-02  6.9047207E+05 -3.1966955E+03 -8.2104529E+01  7.3929700E+10 Line 10( 25): nodal depth, y, M, V, p, EI
  1.8000000E+02  1.5969963E-02  6.6532771E+05 -3.7774883E+03 -7.9226804E+01  7.3929700E+10 Line 10( 26): nodal depth, y, M, V, p, EI
  1.8720000E+02  1.2452074E-02  6.3607624E+05 -4.3353103E+03 -7.5723761E+01  7.3929700E+10 Line 10( 27): nodal depth, y, M, V, p, EI
  1.9440000E+02  9.3802052E-03  6.0289925E+05 -4.8652862E+03 -7.1491769E+01  7.3929700E+10 Line 10( 28): nodal depth, y, M, V, p, EI
  2.0160000E+02  6.7310937E-03  5.6601612E+05 -5.3570216E+03 -6.5101382E+01  7.3929700E+10 Line 10( 29): nodal depth, y, M, V, p, EI
  2.0880000E+02  4.4788765E-03  5.2575814E+05 -5.7989823E+03 -5.7665481E+01  7.3929700E+10 Line 10( 30): nodal depth, y, M, V, p, EI
  2.1600000E+02  2.5953244E-03  4.8251077E+05 -6.1821774E+03 -4.8777610E+01  7.3929700E+10 Line 10( 31): nodal depth, y, M, V, p, EI
  2.2320000E+02  1.0501121E-03  4.3673478E+05 -6.4896243E+03 -3.6624294E+01  7.3929700E+10 Line 10( 32): nodal depth, y, M, V, p, EI
  2.3040000E+02 -1.8885887E-04  3.8906018E+05 -6.5468008E+03  2.0741922E+01  7.3929700E+10 Line 10( 33): nodal depth, y, M, V, p, EI
  2.3760000E+02 -1.1550182E-03  3.4246085E+05 -6.3326375E+03  3.8747872E+01  7.3929700E+10 Line 10( 34): nodal depth, y, M, V, p, EI
  2.4480000E+02 -1.8810417E-03  2.9787020E+05 -6.0266763E+03  4.6241377E+01  7.3929700E+10 Line 10( 35): nodal depth, y, M, V, p, EI
  2.5200000E+02 -2.3981967E-03  2.5567671E+05 -5.6772052E+03  5.0833905E+01  7.3929700E+10 Line 10( 36): nodal depth, y, M, V, p, EI
  2.5920000E+02 -2.7360694E-03  2.1611845E+05 -5.3003845E+03  5.3838521E+01  7.3929700E+10 Line 10( 37): nodal depth, y, M, V, p, EI
  2.6640000E+02 -2.9223984E-03  1.7935117E+05 -4.9057870E+03  5.5771890E+01  7.3929700E+10 Line 10( 38): nodal depth, y, M, V, p, EI
  2.7360000E+02 -2.9829652E-03  1.4547511E+05 -4.5001710E+03  5.6899217E+01  7.3929700E+10 Line 10( 39): nodal depth, y, M, V, p, EI
  2.8080000E+02 -2.9415238E-03  1.1454871E+05 -4.0887736E+03  5.7377851E+01  7.3929700E+10 Line 10( 40): nodal depth, y, M, V, p, EI
  2.8800000E+02 -2.8197602E-03  8.6596775E+04 -3.6758962E+03  5.7310311E+01  7.3929700E+10 Line 10( 41): nodal depth, y, M, V, p, EI
  2.9520000E+02 -2.6372743E-03  6.1615805E+04 -3.2652144E+03  5.6767974E+01  7.3929700E+10 Line 10( 42): nodal depth, y, M, V, p, EI
  3.0240000E+02 -2.4115829E-03  3.9577688E+04 -2.8599586E+03  5.5803090E+01  7.3929700E+10 Line 10( 43): nodal depth, y, M, V, p, EI
  3.0960000E+02 -2.1581395E-03  2.0432402E+04 -2.4630279E+03  5.4455423E+01  7.3929700E+10 Line 10( 44): nodal depth, y, M, V, p, EI
  3.1680000E+02 -1.8903687E-03  4.1100858E+03 -2.0770662E+03  5.2756172E+01  7.3929700E+10 Line 10( 45): nodal depth, y, M, V, p, EI
  3.2400000E+02 -1.6197158E-03 -9.4773507E+03 -1.7045147E+03  5.0730352E+01  7.3929700E+10 Line 10( 46): nodal depth, y, M, V, p, EI
  3.3120000E+02 -1.3557086E-03 -2.0434926E+04 -1.3476518E+03  4.8398228E+01  7.3929700E+10 Line 10( 47): nodal depth, y, M, V, p, EI
  3.3840000E+02 -1.1060305E-03 -2.8883537E+04 -1.0086243E+03  4.5776079E+01  7.3929700E+10 Line 10( 48): nodal depth, y, M, V, p, EI
  3.4560000E+02 -8.7660567E-04 -3.4959115E+04 -6.8947564E+02  4.2876325E+01  7.3929700E+10 Line 10( 49): nodal depth, y, M, V, p, EI
  3.5280000E+02 -6.7169444E-04 -3.8811986E+04 -3.9217616E+02  3.9706865E+01  7.3929700E+10 Line 10( 50): nodal depth, y, M, V, p, EI
  3.6000000E+02 -4.9399842E-04 -4.0606452E+04 -1.1866284E+02  3.6269057E+01  7.3929700E+10 Line 10( 51): nodal depth, y, M, V, p, EI
  3.6720000E+02 -3.4477593E-04 -4.0520731E+04  1.2909596E+02  3.2552832E+01  7.3929700E+10 Line 10( 52): nodal depth, y, M, V, p, EI
  3.7440000E+02 -2.2396684E-04 -3.8747470E+04  3.4897469E+02  2.8524593E+01  7.3929700E+10 Line 10( 53): nodal depth, y, M, V, p, EI
  3.8160000E+02 -1.3032773E-04 -3.5495495E+04  5.3839868E+02  2.4093182E+01  7.3929700E+10 Line 10( 54): nodal depth, y, M, V, p, EI
  3.8880000E+02 -6.1578306E-05 -3.0994529E+04  6.9348198E+02  1.8985512E+01  7.3929700E+10 Line 10( 55): nodal depth, y, M, V, p, EI
  3.9600000E+02 -1.4562451E-05 -2.5509355E+04  8.0462487E+02  1.1887512E+01  7.3929700E+10 Line 10( 56): nodal depth, y, M, V, p, EI
  4.0320000E+02  1.4566074E-05 -1.9407931E+04  8.0424957E+02 -1.1991763E+01  7.3929700E+10 Line 10( 57): nodal depth, y, M, V, p, EI
  4.1040000E+02  3.0085628E-05 -1.3928161E+04  7.0544062E+02 -1.5455167E+01  7.3929700E+10 Line 10( 58): nodal depth, y, M, V, p, EI
  4.1760000E+02  3.5838663E-05 -9.2495863E+03  5.9015274E+02 -1.6569245E+01  7.3929700E+10 Line 10( 59): nodal depth, y, M, V, p, EI
  4.2480000E+02  3.5105825E-05 -5.4299614E+03  4.7060269E+02 -1.6639104E+01  7.3929700E+10 Line 10( 60): nodal depth, y, M, V, p, EI
  4.3200000E+02  3.0565463E-05 -2.4729076E+03  3.5287301E+02 -1.6063584E+01  7.3929700E+10 Line 10( 61): nodal depth, y, M, V, p, EI
  4.3920000E+02  2.4291081E-05 -3.4859003E+02  2.4089473E+02 -1.5041494E+01  7.3929700E+10 Line 10( 62): nodal depth, y, M, V, p, EI
  4.4640000E+02  1.7772265E-05  9.9597649E+02  1.3742632E+02 -1.3699731E+01  7.3929700E+10 Line 10( 63): nodal depth, y, M, V, p, EI
  4.5360000E+02  1.1951835E-05  1.6303489E+03  4.4438344E+01 -1.2130262E+01  7.3929700E+10 Line 10( 64): nodal depth, y, M, V, p, EI
  4.6080000E+02  7.2746162E-06  1.6358886E+03 -1.0309456E+01 -3.0774604E+00  7.3929700E+10 Line 10( 65): nodal depth, y, M, V, p, EI
  4.6800000E+02  3.7444935E-06  1.4818928E+03 -2.7175178E+01 -1.6074623E+00  7.3929700E+10 Line 10( 66): nodal depth, y, M, V, p, EI
  4.7520000E+02  1.2534840E-06  1.2445661E+03 -3.4927740E+01 -5.4602727E-01  7.3929700E+10 Line 10( 67): nodal depth, y, M, V, p, EI
  4.8240000E+02 -3.6482739E-07  9.7893331E+02 -3.6312919E+01  1.6125530E-01  7.3929700E+10 Line 10( 68): nodal depth, y, M, V, p, EI
  4.8960000E+02 -1.2967042E-06  7.2166003E+02 -3.3638842E+01  5.8154391E-01  7.3929700E+10 Line 10( 69): nodal depth, y, M, V, p, EI
  4.9680000E+02 -1.7225483E-06  4.9453399E+02 -2.8723556E+01  7.8381341E-01  7.3929700E+10 Line 10( 70): nodal depth, y, M, V, p, EI
  5.0400000E+02 -1.8016217E-06  3.0804083E+02 -2.2907547E+01  8.3174467E-01  7.3929700E+10 Line 10( 71): nodal depth, y, M, V, p, EI
  5.1120000E+02 -1.6646949E-06  1.6466531E+02 -1.7106315E+01  7.7970858E-01  7.3929700E+10 Line 10( 72): nodal depth, y, M, V, p, EI
  5.1840000E+02 -1.4123037E-06  6.1709887E+01 -1.1883423E+01  6.7109470E-01  7.3929700E+10 Line 10( 73): nodal depth, y, M, V, p, EI
  5.2560000E+02 -1.1166411E-06 -6.4559870E+00 -7.5296449E+00  5.3828823E-01  7.3929700E+10 Line 10( 74): nodal depth, y, M, V, p, EI
  5.3280000E+02 -8.2550545E-07 -4.6716999E+01 -4.1384998E+00  4.0369650E-01  7.3929700E+10 Line 10( 75): nodal depth, y, M, V, p, EI
  5.4000000E+02 -5.6712809E-07 -6.6050385E+01 -1.6723514E+00  2.8134475E-01  7.3929700E+10 Line 10( 76): nodal depth, y, M, V, p, EI
  5.4720000E+02 -3.5506570E-07 -7.0798859E+01 -1.6258478E-02  1.7868106E-01  7.3929700E+10 Line 10( 77): nodal depth, y, M, V, p, EI
  5.5440000E+02 -1.9264795E-07 -6.6284507E+01  9.8102247E-01  9.8341427E-02  7.3929700E+10 Line 10( 78): nodal depth, y, M, V, p, EI
  5.6160000E+02 -7.6709329E-08 -5.6672135E+01  1.4780450E+00  3.9720388E-02  7.3929700E+10 Line 10( 79): nodal depth, y, M, V, p, EI
  5.6880000E+02 -5.0959326E-10 -4.5000659E+01  1.6220020E+00  2.6765394E-04  7.3929700E+10 Line 10( 80): nodal depth, y, M, V, p, EI
  5.7600000E+02  4.4135380E-08 -3.3315307E+01  1.5383176E+00 -2.3513303E-02  7.3929700E+10 Line 10( 81): nodal depth, y, M, V, p, EI
  5.8320000E+02  6.5419437E-08 -2.2848885E+01  1.3264057E+00 -3.5351117E-02  7.3929700E+10 Line 10( 82): nodal depth, y, M, V, p, EI
  5.9040000E+02  7.0681703E-08 -1.4215065E+01  1.0596755E+00 -3.8740599E-02  7.3929700E+10 Line 10( 83): nodal depth, y, M, V, p, EI
  5.9760000E+02  6.5976271E-08 -7.5895573E+00  7.8816904E-01 -3.6677870E-02  7.3929700E+10 Line 10( 84): nodal depth, y, M, V, p, EI
  6.0480000E+02  5.5948990E-08 -2.8654306E+00  5.4255893E-01 -3.1547161E-02  7.3929700E+10 Line 10( 85): nodal depth, y, M, V, p, EI
  6.1200000E+02  4.3912450E-08  2.2329123E-01  3.3858150E-01 -2.5113236E-02  7.3929700E+10 Line 10( 86): nodal depth, y, M, V, p, EI
  6.1920000E+02  3.2032483E-08  2.0101430E+00  1.8128542E-01 -1.8580119E-02  7.3929700E+10 Line 10( 87): nodal depth, y, M, V, p, EI
  6.2640000E+02  2.1562042E-08  2.8338013E+00  6.8731340E-02 -1.2684904E-02  7.3929700E+10 Line 10( 88): nodal depth, y, M, V, p, EI
  6.3360000E+02  1.3078682E-08  2.9998743E+00 -5.0274578E-03 -7.8036507E-03  7.3929700E+10 Line 10( 89): nodal depth, y, M, V, p, EI
  6.4080000E+02  6.6988533E-09  2.7614059E+00 -4.7714492E-02 -4.0538588E-03  7.3929700E+10 Line 10( 90): nodal depth, y, M, V, p, EI
  6.4800000E+02  2.2553411E-09  2.3127856E+00 -6.7291667E-02 -1.3842453E-03  7.3929700E+10 Line 10( 91): nodal depth, y, M, V, p, EI
  6.5520000E+02 -5.6643052E-10  1.7924059E+00 -7.1005599E-02  3.5259742E-04  7.3929700E+10 Line 10( 92): nodal depth, y, M, V, p, EI
  6.6240000E+02 -2.1313551E-09  1.2903049E+00 -6.4892049E-02  1.3456110E-03  7.3929700E+10 Line 10( 93): nodal depth, y, M, V, p, EI
  6.6960000E+02 -2.7915092E-09  8.5796042E-01 -5.3613024E-02  1.7874514E-03  7.3929700E+10 Line 10( 94): nodal depth, y, M, V, p, EI
  6.7680000E+02 -2.8500557E-09  5.1827739E-01 -4.0514992E-02  1.8508908E-03  7.3929700E+10 Line 10( 95): nodal depth, y, M, V, p, EI
  6.8400000E+02 -2.5451826E-09  2.7454454E-01 -2.7816711E-02  1.6764095E-03  7.3929700E+10 Line 10( 96): nodal depth, y, M, V, p, EI
  6.9120000E+02 -2.0477971E-09  1.1771676E-01 -1.6856862E-02  1.3679928E-03  7.3929700E+10 Line 10( 97): nodal depth, y, M, V, p, EI
  6.9840000E+02 -1.4678678E-09  3.1805727E-02 -8.3517444E-03  9.9453993E-04  7.3929700E+10 Line 10( 98): nodal depth, y, M, V, p, EI
  7.0560000E+02 -8.6563612E-10 -2.5483577E-03 -2.6299169E-03  5.9485662E-04  7.3929700E+10 Line 10( 99): nodal depth, y, M, V, p, EI
  7.1280000E+02 -2.6519135E-10 -6.0650757E-03  1.7696929E-04  1.8483398E-04  7.3929700E+10 Line 10(100): nodal depth, y, M, V, p, EI
  7.2000000E+02  3.3100055E-10  0.0000000E+00  0.0000000E+00 -2.3399212E-04  7.3929700E+10 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  8.7444099E-01  7.9165177E-06  2.0000000E+04 -6.7491170E+01  7.3929700E+10 Line 10(  1): nodal depth, y, M, V, p, EI
  7.2000000E+00  8.3600406E-01  1.4225063E+05  1.9491527E+04 -7.3751437E+01  7.3929700E+10 Line 10(  2): nodal depth, y, M, V, p, EI
  1.4400000E+01  7.9766687E-01  2.8067798E+05  1.8938346E+04 -7.9909758E+01  7.3929700E+10 Line 10(  3): nodal depth, y, M, V, p, EI
  2.1600000E+01  7.5952650E-01  4.1496282E+05  1.8341249E+04 -8.5950741E+01  7.3929700E+10 Line 10(  4): nodal depth, y, M, V, p, EI
  2.8800000E+01  7.2167710E-01  5.4479196E+05  1.7701134E+04 -9.1858764E+01  7.3929700E+10 Line 10(  5): nodal depth, y, M, V, p, EI
  3.6000000E+01  6.8420971E-01  6.6985915E+05  1.7019018E+04 -9.7617972E+01  7.3929700E+10 Line 10(  6): nodal depth, y, M, V, p, EI
  4.3200000E+01  6.4721204E-01  7.8986582E+05  1.6296029E+04 -1.0321228E+02  7.3929700E+10 Line 10(  7): nodal depth, y, M, V, p, EI
  5.0400000E+01  6.1076822E-01  9.0452197E+05  1.5533414E+04 -1.0862539E+02  7.3929700E+10 Line 10(  8): nodal depth, y, M, V, p, EI
  5.7600000E+01  5.7495866E-01  1.0135470E+06  1.4732535E+04 -1.1384076E+02  7.3929700E+10 Line 10(  9): nodal depth, y, M, V, p, EI
  6.4800000E+01  5.3985981E-01  1.1166705E+06  1.3894879E+04 -1.1884164E+02  7.3929700E+10 Line 10( 10): nodal depth, y, M, V, p, EI
  7.2000000E+01  5.0554397E-01  1.2136332E+06  1.3022049E+04 -1.2361105E+02  7.3929700E+10 Line 10( 11): nodal depth, y, M, V, p, EI
  7.9200000E+01  4.7207914E-01  1.3041880E+06  1.2115775E+04 -1.2813177E+02  7.3929700E+10 Line 10( 12): nodal depth, y, M, V, p, EI
  8.6400000E+01  4.3952881E-01  1.3881004E+06  1.1177910E+04 -1.3238635E+02  7.3929700E+10 Line 10( 13): nodal depth, y, M, V, p, EI
  9.3600000E+01  4.0795183E-01  1.4651499E+06  1.0210433E+04 -1.3635709E+02  7.3929700E+10 Line 10( 14): nodal depth, y, M, V, p, EI
  1.0080000E+02  3.7740223E-01  1.5351306E+06  9.2154541E+03 -1.4002602E+02  7.3929700E+10 Line 10( 15): nodal depth, y, M, V, p, EI
  1.0800000E+02  3.4792907E-01  1.5978524E+06  8.1952108E+03 -1.4337489E+02  7.3929700E+10 Line 10( 16): nodal depth, y, M, V, p, EI
  1.1520000E+02  3.1957633E-01  1.6531417E+06  7.1520748E+03 -1.4638511E+02  7.3929700E+10 Line 10( 17): nodal depth, y, M, V, p, EI
  1.2240000E+02  2.9238278E-01  1.7008423E+06  6.0885526E+03 -1.4903773E+02  7.3929700E+10 Line 10( 18): nodal depth, y, M, V, p, EI
  1.2960000E+02  2.6638188E-01  1.7408168E+06  5.0072886E+03 -1.5131337E+02  7.3929700E+10 Line 10( 19): nodal depth, y, M, V, p, EI
  1.3680000E+02  2.4160165E-01  1.7729473E+06  3.9110688E+03 -1.5319213E+02  7.3929700E+10 Line 10( 20): nodal depth, y, M, V, p, EI
  1.4400000E+02  2.1806463E-01  1.7971362E+06  2.8028247E+03 -1.5465345E+02  7.3929700E+10 Line 10( 21): nodal depth, y, M, V, p, EI
  1.5120000E+02  1.9578776E-01  1.8133079E+06  1.6856388E+03 -1.5567598E+02  7.3929700E+10 Line 10( 22): nodal depth, y, M, V, p, EI
  1.5840000E+02  1.7478240E-01  1.8214094E+06  5.6275086E+02 -1.5623734E+02  7.3929700E+10 Line 10( 23): nodal depth, y, M, V, p, EI
  1.6560000E+02  1.5505423E-01  1.8214115E+06 -5.6243329E+02 -1.5631381E+02  7.3929700E+10 Line 10( 24): nodal depth, y, M, V, p, EI
  1.7280000E+02  1.3660324E-01  1.8133104E+06 -1.6863306E+03 -1.5587989E+02  7.3929700E+10 Line 10( 25): nodal depth, y, M, V, p, EI
  1.8000000E+02  1.1942376E-01  1.7971284E+06 -2.8051658E+03 -1.5490767E+02  7.3929700E+10 Line 10( 26): nodal depth, y, M, V, p, EI
  1.8720000E+02  1.0350443E-01  1.7729160E+06 -3.9149508E+03 -1.5336594E+02  7.3929700E+10 Line 10( 27): nodal depth, y, M, V, p, EI
  1.9440000E+02  8.8828288E-02  1.7407531E+06 -5.0114562E+03 -1.5121889E+02  7.3929700E+10 Line 10( 28): nodal depth, y, M, V, p, EI
  2.0160000E+02  7.5372771E-02  1.7007510E+06 -6.0800161E+03 -1.4560329E+02  7.3929700E+10 Line 10( 29): nodal depth, y, M, V, p, EI
  2.0880000E+02  6.3109833E-02  1.6532009E+06 -7.1053857E+03 -1.3922160E+02  7.3929700E+10 Line 10( 30): nodal depth, y, M, V, p, EI
  2.1600000E+02  5.2006129E-02  1.5984335E+06 -8.0832017E+03 -1.3239396E+02  7.3929700E+10 Line 10( 31): nodal depth, y, M, V, p, EI
  2.2320000E+02  4.2023258E-02  1.5368028E+06 -9.0100432E+03 -1.2506200E+02  7.3929700E+10 Line 10( 32): nodal depth, y, M, V, p, EI
  2.3040000E+02  3.3118003E-02  1.4686888E+06 -9.8819662E+03 -1.1713884E+02  7.3929700E+10 Line 10( 33): nodal depth, y, M, V, p, EI
  2.3760000E+02  2.5242603E-02  1.3945024E+06 -1.0694224E+04 -1.0848823E+02  7.3929700E+10 Line 10( 34): nodal depth, y, M, V, p, EI
  2.4480000E+02  1.8345037E-02  1.3146920E+06 -1.1440753E+04 -9.8881114E+01  7.3929700E+10 Line 10( 35): nodal depth, y, M, V, p, EI
  2.5200000E+02  1.2369342E-02  1.2297556E+06 -1.2113131E+04 -8.7890411E+01  7.3929700E+10 Line 10( 36): nodal depth, y, M, V, p, EI
  2.5920000E+02  7.2559602E-03  1.1402629E+06 -1.2697994E+04 -7.4571560E+01  7.3929700E+10 Line 10( 37): nodal depth, y, M, V, p, EI
  2.6640000E+02  2.9421380E-03  1.0469045E+06 -1.3167864E+04 -5.5947932E+01  7.3929700E+10 Line 10( 38): nodal depth, y, M, V, p, EI
  2.7360000E+02 -6.3758775E-04  9.5064569E+05 -1.3247045E+04  3.3953097E+01  7.3929700E+10 Line 10( 39): nodal depth, y, M, V, p, EI
  2.8080000E+02 -3.5507144E-03  8.5614703E+05 -1.2904898E+04  6.1087777E+01  7.3929700E+10 Line 10( 40): nodal depth, y, M, V, p, EI
  2.8800000E+02 -5.8635050E-03  7.6481515E+05 -1.2421626E+04  7.3154449E+01  7.3929700E+10 Line 10( 41): nodal depth, y, M, V, p, EI
  2.9520000E+02 -7.6400021E-03  6.7727561E+05 -1.1866909E+04  8.0933736E+01  7.3929700E+10 Line 10( 42): nodal depth, y, M, V, p, EI
  3.0240000E+02 -8.9415891E-03  5.9393167E+05 -1.1264576E+04  8.6381048E+01  7.3929700E+10 Line 10( 43): nodal depth, y, M, V, p, EI
  3.0960000E+02 -9.8267072E-03  5.1506572E+05 -1.0628631E+04  9.0270352E+01  7.3929700E+10 Line 10( 44): nodal depth, y, M, V, p, EI
  3.1680000E+02 -1.0350658E-02  4.4087938E+05 -9.9688609E+03  9.2998995E+01  7.3929700E+10 Line 10( 45): nodal depth, y, M, V, p, EI
  3.2400000E+02 -1.0565461E-02  3.7151412E+05 -9.2927769E+03  9.4802130E+01  7.3929700E+10 Line 10( 46): nodal depth, y, M, V, p, EI
  3.3120000E+02 -1.0519756E-02  3.0706340E+05 -8.6064931E+03  9.5832259E+01  7.3929700E+10 Line 10( 47): nodal depth, y, M, V, p, EI
  3.3840000E+02 -1.0258735E-02  2.4758062E+05 -7.9151954E+03  9.6194878E+01  7.3929700E+10 Line 10( 48): nodal depth, y, M, V, p, EI
  3.4560000E+02 -9.8241101E-03  1.9308458E+05 -7.2234141E+03  9.5966589E+01  7.3929700E+10 Line 10( 49): nodal depth, y, M, V, p, EI
  3.5280000E+02 -9.2540926E-03  1.4356346E+05 -6.5351958E+03  9.5205165E+01  7.3929700E+10 Line 10( 50): nodal depth, y, M, V, p, EI
  3.6000000E+02 -8.5834075E-03  9.8977765E+04 -5.8542173E+03  9.3955534E+01  7.3929700E+10 Line 10( 51): nodal depth, y, M, V, p, EI
  3.6720000E+02 -7.8433184E-03  5.9262728E+04 -5.1838647E+03  9.2253517E+01  7.3929700E+10 Line 10( 52): nodal depth, y, M, V, p, EI
  3.7440000E+02 -7.0616740E-03  2.4330113E+04 -4.5272903E+03  9.0128258E+01  7.3929700E+10 Line 10( 53): nodal depth, y, M, V, p, EI
  3.8160000E+02 -6.2629691E-03 -5.9302527E+03 -3.8874548E+03  8.7603835E+01  7.3929700E+10 Line 10( 54): nodal depth, y, M, V, p, EI
  3.8880000E+02 -5.4684226E-03 -3.1649236E+04 -3.2671598E+03  8.4700318E+01  7.3929700E+10 Line 10( 55): nodal depth, y, M, V, p, EI
  3.9600000E+02 -4.6960687E-03 -5.2977354E+04 -2.6690747E+03  8.1434430E+01  7.3929700E+10 Line 10( 56): nodal depth, y, M, V, p, EI
  4.0320000E+02 -3.9608629E-03 -7.0083912E+04 -2.0957593E+03  7.7819868E+01  7.3929700E+10 Line 10( 57): nodal depth, y, M, V, p, EI
  4.1040000E+02 -3.2748004E-03 -8.3156287E+04 -1.5496856E+03  7.3867270E+01  7.3929700E+10 Line 10( 58): nodal depth, y, M, V, p, EI
  4.1760000E+02 -2.6470476E-03 -9.2399384E+04 -1.0332620E+03  6.9583718E+01  7.3929700E+10 Line 10( 59): nodal depth, y, M, V, p, EI
  4.2480000E+02 -2.0840859E-03 -9.8035260E+04 -5.4886310E+02  6.4971531E+01  7.3929700E+10 Line 10( 60): nodal depth, y, M, V, p, EI
  4.3200000E+02 -1.5898672E-03 -1.0030301E+05 -9.8872958E+01  6.0025732E+01  7.3929700E+10 Line 10( 61): nodal depth, y, M, V, p, EI
  4.3920000E+02 -1.1659816E-03 -9.9459031E+04  3.1424361E+02  5.4728870E+01  7.3929700E+10 Line 10( 62): nodal depth, y, M, V, p, EI
  4.4640000E+02 -8.1183736E-04 -9.5777905E+04  6.8781070E+02  4.9039766E+01  7.3929700E+10 Line 10( 63): nodal depth, y, M, V, p, EI
  4.5360000E+02 -5.2485323E-04 -8.9554557E+04  1.0186729E+03  4.2866392E+01  7.3929700E+10 Line 10( 64): nodal depth, y, M, V, p, EI
  4.6080000E+02 -3.0066535E-04 -8.1109015E+04  1.3025479E+03  3.5987793E+01  7.3929700E+10 Line 10( 65): nodal depth, y, M, V, p, EI
  4.6800000E+02 -1.3335166E-04 -7.0797866E+04  1.5319772E+03  2.7742553E+01  7.3929700E+10 Line 10( 66): nodal depth, y, M, V, p, EI
  4.7520000E+02 -1.5681906E-05 -5.9048544E+04  1.6813628E+03  1.3753447E+01  7.3929700E+10 Line 10( 67): nodal depth, y, M, V, p, EI
  4.8240000E+02  6.0582615E-05 -4.6586242E+04  1.6524911E+03 -2.1773372E+01  7.3929700E+10 Line 10( 68): nodal depth, y, M, V, p, EI
  4.8960000E+02  1.0418055E-04 -3.5252672E+04  1.4791914E+03 -2.6365428E+01  7.3929700E+10 Line 10( 69): nodal depth, y, M, V, p, EI
  4.9680000E+02  1.2305908E-04 -2.5285886E+04  1.2828845E+03 -2.8164267E+01  7.3929700E+10 Line 10( 70): nodal depth, y, M, V, p, EI
  5.0400000E+02  1.2420697E-04 -1.6779136E+04  1.0787241E+03 -2.8546953E+01  7.3929700E+10 Line 10( 71): nodal depth, y, M, V, p, EI
  5.1120000E+02  1.1358923E-04 -9.7522596E+03  8.7516630E+02 -2.7996879E+01  7.3929700E+10 Line 10( 72): nodal depth, y, M, V, p, EI
  5.1840000E+02  9.6133129E-05 -4.1767413E+03  6.7805806E+02 -2.6755409E+01  7.3929700E+10 Line 10( 73): nodal depth, y, M, V, p, EI
  5.2560000E+02  7.5748273E-05  1.1776500E+01  4.9186316E+02 -2.4965396E+01  7.3929700E+10 Line 10( 74): nodal depth, y, M, V, p, EI
  5.3280000E+02  5.5371674E-05  2.9060882E+03  3.2020257E+02 -2.2718102E+01  7.3929700E+10 Line 10( 75): nodal depth, y, M, V, p, EI
  5.4000000E+02  3.7032844E-05  4.6226935E+03  1.6617380E+02 -2.0067665E+01  7.3929700E+10 Line 10( 76): nodal depth, y, M, V, p, EI
  5.4720000E+02  2.1935478E-05  5.2989910E+03  3.2653865E+01 -1.7021207E+01  7.3929700E+10 Line 10( 77): nodal depth, y, M, V, p, EI
  5.5440000E+02  1.0553799E-05  5.0929091E+03 -7.7104595E+01 -1.3467254E+01  7.3929700E+10 Line 10( 78): nodal depth, y, M, V, p, EI
  5.6160000E+02  2.7433026E-06  4.1886848E+03 -1.3070048E+02 -1.4204928E+00  7.3929700E+10 Line 10( 79): nodal depth, y, M, V, p, EI
  5.6880000E+02 -2.1300602E-06  3.2108221E+03 -1.3178668E+02  1.1187727E+00  7.3929700E+10 Line 10( 80): nodal depth, y, M, V, p, EI
  5.7600000E+02 -4.7519731E-06  2.2909567E+03 -1.1864522E+02  2.5316330E+00  7.3929700E+10 Line 10( 81): nodal depth, y, M, V, p, EI
  5.8320000E+02 -5.7674519E-06  1.5023310E+03 -9.8311596E+01  3.1165947E+00  7.3929700E+10 Line 10( 82): nodal depth, y, M, V, p, EI
  5.9040000E+02 -5.7294861E-06  8.7526968E+02 -7.5786675E+01  3.1403279E+00  7.3929700E+10 Line 10( 83): nodal depth, y, M, V, p, EI
  5.9760000E+02 -5.0777754E-06  4.1100292E+02 -5.4319187E+01  2.8228632E+00  7.3929700E+10 Line 10( 84): nodal depth, y, M, V, p, EI
  6.0480000E+02 -4.1378667E-06  9.3073384E+01 -3.5757503E+01  2.3331600E+00  7.3929700E+10 Line 10( 85): nodal depth, y, M, V, p, EI
  6.1200000E+02 -3.1326943E-06 -1.0390513E+02 -2.0908487E+01  1.7915668E+00  7.3929700E+10 Line 10( 86): nodal depth, y, M, V, p, EI
  6.1920000E+02 -2.2003808E-06 -2.0800882E+02 -9.8641345E+00  1.2763087E+00  7.3929700E+10 Line 10( 87): nodal depth, y, M, V, p, EI
  6.2640000E+02 -1.4139246E-06 -2.4594867E+02 -2.2749112E+00  8.3180885E-01  7.3929700E+10 Line 10( 88): nodal depth, y, M, V, p, EI
  6.3360000E+02 -7.9992917E-07 -2.4076754E+02  2.4378566E+00  4.7729334E-01  7.3929700E+10 Line 10( 89): nodal depth, y, M, V, p, EI
  6.4080000E+02 -3.5476157E-07 -2.1084353E+02  4.9289841E+00  2.1468649E-01  7.3929700E+10 Line 10( 90): nodal depth, y, M, V, p, EI
  6.4800000E+02 -5.7438875E-08 -1.6979017E+02  5.8287694E+00  3.5253866E-02  7.3929700E+10 Line 10( 91): nodal depth, y, M, V, p, EI
  6.5520000E+02  1.2082582E-07 -1.2690925E+02  5.6849169E+00 -7.5212882E-02  7.3929700E+10 Line 10( 92): nodal depth, y, M, V, p, EI
  6.6240000E+02  2.1010089E-07 -8.7927371E+01  4.9366277E+00 -1.3264523E-01  7.3929700E+10 Line 10( 93): nodal depth, y, M, V, p, EI
  6.6960000E+02  2.3772071E-07 -5.5821815E+01  3.9111249E+00 -1.5221667E-01  7.3929700E+10 Line 10( 94): nodal depth, y, M, V, p, EI
  6.7680000E+02  2.2619789E-07 -3.1607172E+01  2.8343119E+00 -1.4689804E-01  7.3929700E+10 Line 10( 95): nodal depth, y, M, V, p, EI
  6.8400000E+02  1.9251192E-07 -1.5007724E+01  1.8489995E+00 -1.2679986E-01  7.3929700E+10 Line 10( 96): nodal depth, y, M, V, p, EI
  6.9120000E+02  1.4830243E-07 -4.9815800E+00  1.0358655E+00 -9.9070681E-02  7.3929700E+10 Line 10( 97): nodal depth, y, M, V, p, EI
  6.9840000E+02  1.0059982E-07 -9.1260278E-02  4.3383343E-01 -6.8160454E-02  7.3929700E+10 Line 10( 98): nodal depth, y, M, V, p, EI
  7.0560000E+02  5.2833217E-08  1.2656215E+00  5.7752520E-02 -3.6306467E-02  7.3929700E+10 Line 10( 99): nodal depth, y, M, V, p, EI
  7.1280000E+02  5.9540787E-09  7.4037600E-01 -8.7890381E-02 -4.1498943E-03  7.3929700E+10 Line 10(100): nodal depth, y, M, V, p, EI
  7.2000000E+02 -4.0405904E-08  0.0000000E+00  0.0000000E+00  2.8563889E-02  7.3929700E+10 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 2
  1.0000000E+04  2.5476622E-01  7.5032330E+05  1.0000000E+04 -1.8525738E-03     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
  2.0000000E+04  8.7444099E-01  1.8214115E+06  2.0000000E+04 -5.3384629E-03     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
